/*
 * Handles the injection in two parts: a drag that brings the needle to the arm, then a tap that
 * pushes the plunger in. The step separates them, so the drag is ignored once the needle is in
 * place.
 */
#include "arrival/hub/Injection.h"

namespace clinic::hub {

namespace {

constexpr TrayTool::Offer injectionOffer{
    .step = Step::TakeInjection, .scale = 1.7f, .rotation = 90, .secondsToLeave = 0.5f};

constexpr Vec2 upperArm{413, 12};
constexpr Vec2 atUpperArm{489, 61};
// From the finger to the needle: a finger at {478, 52} puts the needle on the upper arm at {413,
// 12}.
constexpr Vec2 needleOffset{-65, -40};
/// A design point.
constexpr Vec2 overArm{413, 478};

} // namespace

Injection::Injection(Ambulance& ambulance) : TrayTool(ambulance, "Tool3Icon.png", injectionOffer) {}

void Injection::take()
{
    enter(Step::AimInjection);
    injection.show();
    target.aim(upperArm, 0.65f);
    target.pulse(0.3f);
    HandMoveCall();
}

void Injection::HandMoveCall()
{
    if (isAt(Step::AimInjection))
        pointDownAt(upperArm);
    else
        hand.bob(upperArm + Vec2{180, 170}, upperArm + Vec2{180, 110}, 0.6f);
}

void Injection::drag(Vec2 finger)
{
    if (!isAt(Step::AimInjection))
        return;
    injection.setPosition(finger);
    if (!target.isReachedAt(finger + needleOffset))
        return;

    // Touch stays on here, unlike after a watch, because the tap comes next.
    enter(Step::PressPlunger);
    target.dismiss();
    injection.setPosition(atUpperArm);
    HandMoveCall();
}

void Injection::tap(Vec2 windowPoint)
{
    if (!isAt(Step::PressPlunger))
        TrayTool::tap(windowPoint);
    else if (injection.isUnder(windowPoint) || plunger.isUnder(windowPoint))
        pressPlunger();
}

void Injection::pressPlunger()
{
    // Entered first, so that another tap cannot press the plunger twice.
    enter(Step::Injected);
    hand.dismiss();
    CallSound(babyVoice);
    const auto celebration = call([this] { celebrate(overArm); });
    // Plunger and barrel are both children of the injection, so their positions can be exchanged
    // directly. The stars wait until the plunger is in.
    plunger.run(sequence(moveTo(1, barrel.position()), delay(0.5f), celebration, completion()));
}

void Injection::putAway()
{
    injection.run(sequence(moveTo(1, {800, 61}), hide()));
}

} // namespace clinic::hub
