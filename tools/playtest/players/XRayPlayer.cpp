/*
 * Plays one turn of the X-ray scene by its current step: it presses the switch, drags the scanner
 * to a ring, or puts one bone in place. Each call makes at most one drag, so the scan and the
 * puzzle take several turns. While the crack is being shown or the flash runs, it leaves the scene
 * alone.
 */
#include "playtest/players/Players.h"
#include "rooms/X_Ray_Screen.h"

#include <array>

namespace clinic {

namespace {

using Step = X_Ray_Screen::Step;

void pressSwitch(Child& child, const char* picture)
{
    child.wait(1.2f); // The machine may still be sliding in.
    child.tap(child.find(picture));
}

void scanForCrack(Child& child)
{
    // The grip is an unseen copy of the lit switch, drawn after it.
    const Sprite& grip = *child.all("XRayScreen_switch_on.png").back();
    for (const Sprite* ring : child.all("Indicator.png")) {
        if (!ring->visible())
            continue;
        child.wait(0.9f);
        // Keeps the grip's own x, so the drag runs straight along y, and ends 20 above the ring: a
        // ring at y 300 gives 320.
        const Vec2 lineOnRing{grip.position().x, ring->position().y + 20};
        child.drag(centreOf(grip), windowPointBeside(grip, lineOnRing));
        child.wait(1);
        child.admire();
        return;
    }
}

void placeBone(Child& child)
{
    // Pairs each loose bone with the picture of its place; the second and fifth have a separate
    // picture for that, the others share one.
    constexpr std::array<std::pair<const char*, const char*>, 5> looseAndPlaced{{
        {"XRay_Puzzle_part_1.png", "XRay_Puzzle_part_1.png"},
        {"XRay_Puzzle_part_2.png", "XRay_Puzzle_part_2_.png"},
        {"XRay_Puzzle_part_3.png", "XRay_Puzzle_part_3.png"},
        {"XRay_Puzzle_part_4.png", "XRay_Puzzle_part_4.png"},
        {"XRay_Puzzle_part_5.png", "XRay_Puzzle_part_5_.png"},
    }};
    for (const auto& [loosePicture, placedPicture] : looseAndPlaced) {
        // Where the two share a picture, the loose one is drawn last.
        const Sprite& bone = *child.all(loosePicture).back();
        // A bone that is no longer shown is passed over, so the bones are placed in the table's
        // order, one per call.
        if (!bone.shown())
            continue;
        child.drag(centreOf(bone), centreOf(child.find(placedPicture)));
        child.wait(0.3f);
        if (child.sees("XRay_Puzzle_sketon.png"))
            child.admire();
        return;
    }
}

} // namespace

void playXRay(Child& child)
{
    switch (dynamic_cast<const X_Ray_Screen&>(child.scene()).currentStep()) {
    case Step::SwitchOn:
        return pressSwitch(child, "XRayScreen_switch_off.png");
    case Step::Scan:
        return scanForCrack(child);
    case Step::SwitchOff:
        return pressSwitch(child, "XRayScreen_switch_on.png");
    case Step::Puzzle:
        return placeBone(child);
    case Step::CrackFound:
    case Step::Flash:
        return;
    }
}

} // namespace clinic
