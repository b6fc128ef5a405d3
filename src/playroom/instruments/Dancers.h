#pragma once

#include "engine/Sprite.h"

#include <initializer_list>

namespace clinic {

struct DancerPlan {
    const char* frameStem; ///< Frame 3 of "bear_" is "bear_03.png".
    int frames;
    Vec2 place;
    float scale;
};

/// The one or two animals beside an instrument, who dance while it is played and freeze when it is not.
class Dancers {
public:
    Dancers(Node& bandstand, std::initializer_list<DancerPlan> plans);

    void show();
    /// Starts the dance, or goes on from the frame where it froze.
    void Character_Animation_Call();
    void freeze();

private:
    struct Dancer {
        Sprite& sprite;
        Action dance;
    };

    std::vector<Dancer> dancers;
};

} // namespace clinic
