#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// The pointing hand that shows a child who cannot read what to touch next. Points are in its parent's space.
class HandHint {
public:
    struct Leg {
        float seconds;
        Vec2 to{};
    };

    explicit HandHint(Sprite& hand) : hand(hand) {}

    /// Drops what it was showing, appears at `start`, and does the gesture over and over.
    void perform(Vec2 start, const Action& gesture);
    void travel(Vec2 start, const std::vector<Leg>& legs);
    /// There and back, in `seconds` each way.
    void bob(Vec2 start, Vec2 far, float seconds) { travel(start, {{seconds, far}, {seconds, start}}); }

    void dismiss();

    Sprite& sprite() const { return hand; }

private:
    Sprite& hand;
};

} // namespace clinic
