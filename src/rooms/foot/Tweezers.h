#pragma once

#include "engine/Sprite.h"

#include <array>

namespace clinic {

class Scene;

/// The tweezers, and the tray that comes in to take each splinter from them.
class Tweezers {
public:
    explicit Tweezers(Scene& scene);

    Sprite& tool() const { return body; }

    void open();
    /// Shuts on one of the foot's three splinters, and calls the tray.
    void grip(std::size_t splinter);
    /// Lets the splinter fall on the tray, which carries it off.
    void drop(Callback whenTrayHasLeft);

private:
    Scene& scene;
    Sprite& body;
    Sprite& heldSplinter;
    Sprite& closedTip;
    Sprite& tray;
    /// In the order in which they lie, which is the reverse of the foot's.
    std::array<Sprite*, 3> traySplinters;
    Sprite* nextOnTray = nullptr;
};

} // namespace clinic
