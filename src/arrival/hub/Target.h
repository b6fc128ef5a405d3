#pragma once

#include "engine/Sprite.h"

namespace clinic::hub {

/// Where the tool in hand has to go: a ring, seen or not, and an unseen tip that follows the tool's working end.
class Target {
public:
    /// The tip's scale for a tool with a fine point, which most have.
    static constexpr float fineTip = 0.2f;
    // Far out of the ambulance, and apart, so that tip and ring do not meet each other there.
    static constexpr Vec2 tipBeforeTools{320, 1050000};
    static constexpr Vec2 ringBeforeTools{507, -2870000};
    static constexpr Vec2 parkedTip{10001, 10000};
    static constexpr Vec2 parkedRing{235, 109000};

    explicit Target(Node& view);

    Vec2 place() const { return ring.position(); }
    void moveTo(Vec2 place) { ring.setPosition(place); }
    void aim(Vec2 place, float ringScale, float tipScale = fineTip);
    /// Shows the ring, rippling.
    void pulse(float secondsAFrame = 0.15f);
    void dismiss();

    /// Moves the tip there first.
    bool isReachedAt(Vec2 tipPoint);
    /// Puts the tip out of the way and hides the ring, which may wait where it is needed next.
    void park(Vec2 ringPlace = parkedRing);

    Sprite& tip;
    Sprite& ring;
};

} // namespace clinic::hub
