#pragma once

#include "shell/Scene.h"

namespace clinic {

/// The two buttons that steer the ambulance for as long as one is held.
class SteeringArrows {
public:
    enum class Direction { Straight, Left, Right };

    explicit SteeringArrows(Scene& scene);

    Direction direction() const { return steerDirection; }

    void press(Vec2 point);
    void release();
    /// They take no new press; one that is held still steers until it is released.
    void switchOff();

private:
    Sprite& leftArrow;
    Sprite& rightArrow;
    Direction steerDirection = Direction::Straight;
};

} // namespace clinic
