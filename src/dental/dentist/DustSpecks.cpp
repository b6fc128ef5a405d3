/*
 * Scatters four specks, finds the one under the hand's tip and plays its removal. The constructor
 * draws a layout and keeps each sprite with the pose in which the hand grips it. The speck that
 * metBy returns goes to pickOut, which moves the hand there, hides the speck and drops a copy in
 * its place; a hidden speck counts as gone.
 */
#include "dental/dentist/DustSpecks.h"

#include "dental/DentalFace.h"
#include "engine/Stage.h"
#include "shell/Conventions.h"
#include "shell/Sounds.h"

#include <array>

namespace clinic {

namespace {

struct SpeckPlan {
    const char* picture;
    Vec2 point;
    float scale, rotation;
    DustSpecks::Pinch pinch;
};

using Layout = std::array<SpeckPlan, 4>;
// Spells out true in the table, where the first flag of a pinch is flippedY and the second
// flippedX. Only the speck at {221, 670} uses both, as the hand grips it from the left.
constexpr bool flipped = true;

constexpr std::array layouts{
    Layout{{
        {"Dentist_dust_1.png", {448, 829}, 1.25f, 0, {{545, 803}, 0}},
        {"Dentist_dust_8.png", {277, 844}, 1.25f, -15, {{387, 856}, -30}},
        {"Dentist_dust_2.png", {288, 627}, 1, 0, {{397, 620}, 25, flipped}},
        {"Dentist_dust_3.png", {422, 629}, 1.25f, 0, {{528, 628}, 10, flipped}},
    }},
    Layout{{
        {"Dentist_dust_1.png", {529, 813}, 1.25f, 0, {{594, 709}, 35}},
        {"Dentist_dust_8.png", {269, 839}, 1.25f, -15, {{376, 851}, -30}},
        {"Dentist_dust_2.png", {332, 616}, 1, 0, {{442, 599}, 25, flipped}},
        {"Dentist_dust_3.png", {287, 627}, 1.25f, 0, {{392, 594}, 35, flipped}},
    }},
    Layout{{
        {"Dentist_dust_1.png", {524, 808}, 1.25f, 0, {{585, 706}, 38}},
        {"Dentist_dust_8.png", {270, 841}, 1.25f, 0, {{374, 863}, -35}},
        {"Dentist_dust_1.png", {221, 670}, 1, 0, {{139, 741}, 25, flipped, flipped}},
        {"Dentist_dust_6.png", {495, 630}, 1.25f, 0, {{577, 725}, -25, flipped}},
    }},
    Layout{{
        {"Dentist_dust_5.png", {526, 804}, 1.25f, -22, {{581, 698}, 41}},
        {"Dentist_dust_8.png", {385, 857}, 1.25f, 0, {{486, 854}, -20}},
        {"Dentist_dust_3.png", {493, 644}, 1, 0, {{578, 689}, -10, flipped}},
        {"Dentist_dust_7.png", {420, 612}, 1.25f, 0, {{514, 687}, -15, flipped}},
    }},
};

// Half the tug. The sound, the hiding of the speck and the showing of its copy all wait this long,
// so they fall together.
constexpr float tugSeconds = 0.25f;
constexpr Vec2 fall{0, -500};

} // namespace

DustSpecks::DustSpecks(Node& head, Sprite& hand) : head(head), hand(hand)
{
    for (const auto& [picture, point, scale, rotation, pinch] : layouts[stage().random().below(layouts.size())])
        specks.push_back({&head.add(sprite(picture).at(point).scaled(scale).rotated(rotation)), pinch});
}

const Sprite* DustSpecks::firstVisible() const
{
    for (const auto& speck : specks)
        if (speck.sprite->visible())
            return speck.sprite;
    return nullptr;
}

const DustSpecks::Speck* DustSpecks::metBy(const Node& tip) const
{
    for (const auto& speck : specks)
        if (speck.sprite->visible() && tip.meets(*speck.sprite))
            return &speck;
    return nullptr;
}

// It takes 1.25 s until afterwards runs. For the first 0.25 s the speck still shows and metBy
// could return it again, so dragHandTool turns touch off first.
void DustSpecks::pickOut(const Speck& speck, const Action& afterwards)
{
    poseHand("hand_tool_pink.png", speck.pinch);
    hand.run(sequence(rotateBy(tugSeconds, -1.5f), sound(cue::taken), rotateBy(tugSeconds, 1.5f)));
    speck.sprite->run(sequence(delay(tugSeconds), hide()));

    // The speck itself lies behind the lips, so it is a copy that falls in front of them.
    const Vec2 start = speck.sprite->position();
    auto& copy = head.add(sprite(speck.sprite->picture()).at(start).hidden().z(DentalFace::onTableZ));
    const auto tumble = together(rotateBy(1, -360), moveTo(1, start + fall));
    copy.run(sequence(delay(tugSeconds), show(), tumble, hide(), afterwards));
}

void DustSpecks::openHand()
{
    // A pinch of the position alone leaves the hand where it is, with rotation 0 and both flips
    // off.
    poseHand("Dentist_hand_tool.png", {hand.position()});
}

void DustSpecks::poseHand(const char* picture, const Pinch& pinch)
{
    // Every part of the pose is set, so nothing of the last pinch remains.
    hand.setPicture(picture);
    hand.setPosition(pinch.point);
    hand.setRotation(pinch.rotation);
    hand.setFlippedY(pinch.flippedY);
    hand.setFlippedX(pinch.flippedX);
}

} // namespace clinic
