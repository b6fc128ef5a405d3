/*
 * Leads the child through a tap on each knee with a dragged hammer. Both knees share drag and
 * knock, and the current step decides which way the hammer swings and what follows. After the
 * first knock the hint moves target and shadow to the second knee; after the second the
 * examination goes on.
 */
#include "arrival/hub/Hammer.h"

namespace clinic::hub {

namespace {

constexpr auto picture = "Tool1_Move.png";
constexpr TrayTool::Offer hammerOffer{.step = Step::TakeHammer, .scale = 1.3f, .rotation = 90, .hintOnceGone = true};

// Where the hammer's grip goes, so that its head swings onto the knee.
constexpr Vec2 besideFirstKnee{135, -405};
constexpr Vec2 besideSecondKnee{495, -405};
constexpr Vec2 firstRing{135, -425};
// The target is tested 100 points below the finger: for the first ring at {135, -425} the finger
// has to be near {135, -325}.
constexpr Vec2 tipOffset{0, -100};
constexpr float wideTip = 0.6f;

Draft<Sprite> heldByGrip(Vec2 place)
{
    // The low anchor makes rotations turn about the grip instead of the middle.
    return sprite(picture).at(place).anchored(0.5f, 0.15f).scaled(0.85f).hidden();
}

} // namespace

Hammer::Hammer(Ambulance& ambulance)
    : TrayTool(ambulance, picture, hammerOffer),
      shadow(view.add(heldByGrip(besideFirstKnee).tinted(black).opacity(180))), hammer(view.add(heldByGrip(firstRing)))
{
}

void Hammer::pointAtTray()
{
    hand.bob(tray.position(), tray.position() + Vec2{60, 0}, 0.6f);
}

void Hammer::take()
{
    enter(Step::TapFirstKnee);
    hammer.setPosition(tray.position());
    hammer.show();
    shadow.show();
    target.aim(firstRing, 1, wideTip);
}

void Hammer::drag(Vec2 finger)
{
    if (!isAt(Step::TapFirstKnee) && !isAt(Step::TapSecondKnee))
        return;
    hand.dismiss();
    shadow.show();
    hammer.setPosition(finger);
    if (!target.isReachedAt(finger + tipOffset))
        return;

    if (isAt(Step::TapFirstKnee))
        knock(Step::TapSecondKnee, 25, hint());
    else
        knock(Step::KneesDone, -25, sequence(completion(), scene.enableTouch()));
}

void Hammer::knock(Step next, float degrees, const Action& afterwards)
{
    // The step changes before the swing, and touch goes off, so further dragging cannot start a
    // second knock.
    watch(next);
    target.park();
    hammer.setPosition(shadow.position());
    shadow.hide();
    // Each swing turns back by the same angle, so the hammer ends upright after two of them, 1.4
    // seconds in all.
    const auto swing = sequence(rotateBy(0.35f, degrees), sound("Latest_Hathodi.mp3"), rotateBy(0.35f, -degrees));
    hammer.run(sequence(swing, swing, afterwards));
}

/// At the first knee the shadow alone shows the way.
void Hammer::HandMoveCall()
{
    if (!isAt(Step::TapSecondKnee))
        return;
    // Undoes the touch lock from the first knock; without it the second knee could not be tapped.
    scene.TouchEnable(true);
    target.moveTo(besideSecondKnee);
    shadow.setPosition(besideSecondKnee);
    hand.bob({135, -265}, besideSecondKnee, 1);
}

void Hammer::putAway(const Action& onceGone)
{
    stopAllEffects();
    hammer.run(sequence(moveTo(0.5f, {995, -405}), hide(), onceGone));
    celebrate(overChest);
}

} // namespace clinic::hub
