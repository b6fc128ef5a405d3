/*
 * Assembles the baby on the stretcher from separate pictures. Black, translucent copies of the
 * parts go in first, moved 5 points to the right as a shadow, then the neck, then the parts
 * themselves in the same order. Later pictures cover earlier ones, so the passes must keep this
 * order.
 */
#include "arrival/hub/Ambulance.h"

#include <array>

namespace clinic::hub {

namespace {

struct BodyPart {
    const char* picture;
    Vec2 onStretcher;
};

constexpr std::array<BodyPart, 6> baby{{
    {"Baby_Doll_Face.png", {260, 691}},
    {"Baby_Doll_Hand1.png", {160, 467}},
    {"Baby_Doll_Hand2.png", {357, 468}},
    {"Baby_Doll_Leg1.png", {206, 264}},
    {"Baby_Doll_Leg2.png", {315, 266}},
    {"Baby_Doll_Clothe.png", {260, 453}},
}};
constexpr Vec2 shadowOffset{5, 0};

} // namespace

Ambulance::Ambulance(Scene& scene, Callback completeTask) : scene(scene), Complete_Task(std::move(completeTask))
{
    for (const auto& [picture, point] : baby)
        stretcher.add(sprite(picture).at(point + shadowOffset).tinted(black).opacity(100));
    stretcher.add(sprite("Baby_Doll_neck.png").at(260, 455));
    for (const auto& [picture, point] : baby)
        stretcher.add(sprite(picture).at(point));
}

} // namespace clinic::hub
