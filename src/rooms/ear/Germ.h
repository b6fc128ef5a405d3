#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// How a germ looks. Each of the two is seen twice: on the ear, and in the maze.
struct Germ {
    const char* stem;
    float secondsPerFrame;

    std::string picture(const std::string& frame) const { return stem + frame + ".png"; }

    Draft<Sprite> at(float x, float y) const { return sprite(picture("01")).at(x, y); }
    Action makeFaces() const { return animate({picture("02"), picture("03"), picture("01")}, secondsPerFrame); }
    Action dropDead() const { return animate({picture("dead")}, 0.01f); }
};

inline constexpr Germ greenGerm{"Mouth_Screen_germs_5_", 0.45f};
inline constexpr Germ purpleGerm{"Mouth_Screen_germs_2_", 0.56f};

} // namespace clinic
