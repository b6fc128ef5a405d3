#pragma once

#include "engine/Sprite.h"
#include "playroom/toys/Toy.h"

namespace clinic {

/// The bubble in which the doll asks for a toy. Closed, it has no size, and so is under no finger.
class RequestPopup {
public:
    /// It starts out closed, and opens to the scale that `bubble` has now.
    explicit RequestPopup(Sprite& bubble) : bubble(bubble) { close(); }

    void askFor(Toy toy);
    void close();
    bool isUnder(Vec2 windowPoint) const { return bubble.isUnder(windowPoint); }

private:
    Sprite& bubble;
    Vec2 openScale = bubble.scale();
};

} // namespace clinic
