/*
 * Moves the ear drops with the finger until they reach the ear, then plays the whole treatment as
 * timed sequences that run side by side on the drops, the red patch and the bottle.
 */
#include "rooms/ear/DropBottle.h"

namespace clinic {

namespace {

constexpr Vec2 nozzle{193, 15};

Draft<Sprite> drop()
{
    // Anchored at its top edge, so that it grows downwards from the nozzle.
    return sprite("Ear_Screen_drop.png").at(nozzle).anchored(0.5f, 1).scaled(0.1f).hidden();
}

} // namespace

DropBottle::DropBottle(TreatmentRoom& room, Ear& ear)
    : EarTool(room, ear, {.onTray = "EarScreen_Tool_3.png", .held = "Ear_Screen_tool3.png"}),
      firstDrop(body.add(drop())), secondDrop(body.add(drop()))
{
}

bool DropBottle::carry(Vec2 finger)
{
    body.setPosition(finger);
    return ear.reach(finger, {0, 0});
}

void DropBottle::dripAndLeave(const Action& then)
{
    body.setPosition(room.GetPositionMinCompress({325, 960}));

    const Action fall = together(show(), moveTo(0.55f, nozzle - Vec2{0, 50}), scaleTo(0.55f, 1));
    // Puts the drop back unseen, at scale 0, ready for the next fall.
    const Action reset = together(hide(), moveTo(0.01f, nozzle), scaleTo(0.01f, 0));
    const Action plop = sound("popup_show.mp3");
    const Action drip = sequence(fall, plop, reset, plop);
    firstDrop.run(sequence(drip, delay(1), fall, reset));
    secondDrop.run(sequence(delay(0.35f), drip, delay(1), drip));

    ear.redPatch.run(sequence(delay(0.35f), fadeTo(0.35f, 200), fadeOut(1.1f)));
    // The second drop needs about 2.5 seconds (0.35 + 0.56 + 1 + 0.56), so the bottle leaves after
    // both have fallen.
    body.run(sequence(delay(3), slideTo({-220, 420}), then));
}

} // namespace clinic
