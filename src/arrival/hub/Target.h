#pragma once

#include "engine/Sprite.h"

namespace clinic::hub {

/// Where the tool in hand has to go: a ring, seen or not, and an unseen tip that follows the tool's working end.
class Target {
public:
    explicit Target(Node& view);

    Vec2 place() const { return ring.position(); }
    void moveTo(Vec2 place) { ring.setPosition(place); }
    void aim(Vec2 place, float ringScale);
    /// Shows the ring, rippling.
    void pulse(float secondsAFrame = 0.15f);
    void dismiss();

    /// Moves the tip there first.
    bool isReachedAt(Vec2 tipPoint);
    /// Puts both out of the way.
    void park();

    Sprite& tip;
    Sprite& ring;
};

} // namespace clinic::hub
