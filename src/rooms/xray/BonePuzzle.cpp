/*
 * Runs a drag puzzle in which each bone exists twice under the skeleton: a loose one in the tray
 * and a hidden target at its proper place. A grab picks the loose sprite, a drag moves it, and a
 * drop either sends it back or swaps it for its target. Once no loose bone is visible, the puzzle
 * cheers, closes and calls back. The tray's order changes through a counter kept in the settings.
 */
#include "rooms/xray/BonePuzzle.h"

#include "engine/Stage.h"
#include "shell/Conventions.h"
#include "shell/Scene.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

constexpr int puzzleZ = 1000;
// A hidden target is this small so that the loose bone has to come near its middle, not just touch
// its edge.
constexpr float dropZoneScale = 0.35f;

struct Bone {
    const char* placedPicture;
    const char* loosePicture;
    Vec2 place;
    float trayScale;
};

constexpr std::array<Bone, 5> bones{{
    {"XRay_Puzzle_part_1.png", "XRay_Puzzle_part_1.png", {402, 336}, 0.75f},
    {"XRay_Puzzle_part_2_.png", "XRay_Puzzle_part_2.png", {303, 278}, 0.6f},
    {"XRay_Puzzle_part_3.png", "XRay_Puzzle_part_3.png", {39, 217}, 0.825f},
    {"XRay_Puzzle_part_4.png", "XRay_Puzzle_part_4.png", {440, 95}, 0.825f},
    {"XRay_Puzzle_part_5_.png", "XRay_Puzzle_part_5.png", {185, 74}, 0.8f},
}};

constexpr std::array<Vec2, bones.size()> tray{{{30, -232}, {133, -232}, {236, -232}, {339, -232}, {442, -232}}};

/// Each bone's place in the tray, counted from the left.
using Deal = std::array<std::size_t, bones.size()>;
// In the second deal bone 0 goes to slot 2, at x = 236, and bone 1 to slot 0, at x = 30. Each row
// must hold every slot once, or two bones would lie on top of each other.
constexpr std::array<Deal, 5> deals{
    {{0, 1, 2, 3, 4}, {2, 0, 4, 1, 3}, {2, 4, 3, 1, 0}, {4, 3, 2, 1, 0}, {0, 4, 3, 2, 1}}};

Deal takeNextDeal()
{
    constexpr auto key = "point_Random";
    const auto stored = static_cast<std::size_t>(stage().settings().integer(key));
    // A negative setting becomes a huge unsigned number in the cast, so this catches it too.
    if (stored >= deals.size())
        return deals.front();
    stage().settings().setInteger(key, static_cast<int>((stored + 1) % deals.size()));
    return deals[stored];
}

} // namespace

// The pieces and the hand are added to the skeleton, and the skeleton to the panel, so the header
// must go on declaring them in this order.
BonePuzzle::BonePuzzle(Scene& scene, Callback whenOver)
    : scene(scene), whenOver(std::move(whenOver)),
      dimOverlay(scene.add(scene.stretched("WhiteScreen.png").tinted(black).opacity(150).hidden().z(puzzleZ))),
      panel(scene.add(scene.placed("XRay_Puzzle_panel.png", designCentre).hidden().z(puzzleZ))),
      skeleton(panel.add(sprite("XRay_Puzzle_sketon1.png").at(286, 521))), pieces(addPieces(skeleton)),
      demoHand(skeleton.add(sprite("Hand1.png").at(farAway).flippedX().flippedY().hidden()))
{
}

std::vector<BonePuzzle::Piece> BonePuzzle::addPieces(Node& skeleton)
{
    std::vector<Piece> pieces;
    pieces.reserve(bones.size());
    for (const Bone& bone : bones)
        pieces.push_back({&skeleton.add(sprite(bone.placedPicture).at(bone.place).scaled(dropZoneScale).hidden())});

    // After all the targets, so that a bone is carried over those already placed.
    const Deal deal = takeNextDeal();
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        pieces[index].loose = &skeleton.add(sprite(bone.loosePicture).at(tray[deal[index]]).scaled(bone.trayScale));
    }
    return pieces;
}

void BonePuzzle::open()
{
    const auto appear = sequence(delay(1.2f), show());
    panel.run(appear);
    dimOverlay.run(appear);

    const Vec2 from = pieces.front().loose->position();
    const Vec2 to = pieces.front().target->position();
    demoHand.sprite().setPosition(from);
    // Shows the first bone's way five times, 2.3 seconds a round trip, unless a bone is placed
    // sooner and dismisses the hand.
    demoHand.sprite().run(sequence(appear, repeat(5, sequence(moveTo(1.15f, to), moveTo(1.15f, from))), hide()));
}

void BonePuzzle::grab(Vec2 point)
{
    const auto touched = std::ranges::find_if(
        pieces, [point](const Piece& piece) { return piece.loose->visible() && piece.loose->isUnder(point); });
    if (touched == pieces.end())
        return;

    // This pointer into the vector stays good because no piece is added or removed after
    // construction.
    held = &*touched;
    grabStart = held->loose->position();
    CallSound(cue::taken);
}

void BonePuzzle::drag(Vec2 point)
{
    // The finger comes in window points, but the loose bone's position is in the skeleton's space.
    if (held)
        held->loose->setPosition(skeleton.fromWindow(point));
}

void BonePuzzle::drop(Vec2 point)
{
    if (!held)
        return;
    if (!held->loose->meets(*held->target)) {
        held->loose->setPosition(grabStart);
        return;
    }

    demoHand.dismiss();
    held->loose->hide();
    held->target->show();
    // Undoes the shrinking that served the drop zone, so that the placed bone fills its gap.
    held->target->setScale(1);
    held = nullptr;
    CallSound("item_selection.mp3");
    scene.CallPartical(point, cue::sparkles);

    if (std::ranges::none_of(pieces, [](const Piece& piece) { return piece.loose->visible(); }))
        celebrate();
}

void BonePuzzle::celebrate()
{
    // This picture stands in for the placed bones, which is why the targets are hidden along with
    // the change.
    skeleton.setPicture("XRay_Puzzle_sketon.png");
    for (const Piece& piece : pieces)
        piece.target->hide();
    // The delays add up to the panel's two seconds, so both go at once.
    dimOverlay.run(sequence(delay(0.5f), sound(cue::cheer), delay(1.5f), hide()));
    // Hides before calling, so that `isOpen` is already false when the owner hears of it.
    panel.run(sequence(delay(2), hide(), call(whenOver)));
}

} // namespace clinic
