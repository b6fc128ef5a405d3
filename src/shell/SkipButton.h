#pragma once

#include "engine/Sprite.h"

namespace clinic {

class Scene;

/// Jumps ahead on the game's road; the scene knows where to.
class SkipButton {
public:
    /// In the upper right corner, calling attention to itself now and then.
    static SkipButton pulsing(Scene& scene);
    /// The dental scenes' button.
    static SkipButton still(Scene& scene, const std::string& picture, Vec2 designPoint);

    /// Plays the button's sound if the point is on it, and says whether it was.
    bool press(Vec2 point) const;

private:
    SkipButton(Scene& scene, const std::string& picture, Vec2 designPoint, const char* pressSound);

    Sprite& button;
    const char* pressSound;
};

} // namespace clinic
