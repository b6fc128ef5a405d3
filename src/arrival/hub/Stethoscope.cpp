/*
 * Guides the stethoscope over five chest points, one after another. Indicator_Call asks for a
 * point, drag waits until it is reached and plays the heartbeat, and a delayed call asks for the
 * next. The index stethoscopePoint links them: it names the point being asked for and, once it
 * equals the number of points, ends the listening.
 */
#include "arrival/hub/Stethoscope.h"

#include <array>

namespace clinic::hub {

namespace {

constexpr TrayTool::Offer stethoscopeOffer{
    .step = Step::TakeStethoscope, .secondsBeforeTray = 0, .secondsToLeave = 0.5f};

struct ChestPoint {
    Vec2 ring;
    Vec2 rest;
    float blinkSeconds;
    float handSeconds;
};

constexpr std::array<ChestPoint, 5> chestPoints{{
    {{355, -21}, {365, -11}, 0.45f, 0.6f},
    {{276, -51}, {284, -43}, 0.6f, 0.6f},
    {{360, -103}, {365, -91}, 0.6f, 0.6f},
    {{270, -123}, {278, -113}, 0.6f, 0.6f},
    {{310, -77}, {319, -69}, 0.6f, 0.3f},
}};

} // namespace

Stethoscope::Stethoscope(Ambulance& ambulance) : TrayTool(ambulance, "Stethoscope_Tray.png", stethoscopeOffer) {}

void Stethoscope::begin()
{
    target.tip.setScale(Target::fineTip);
    TrayTool::begin();
}

void Stethoscope::take()
{
    enter(Step::Listen);
    stethoscope.show();
    Indicator_Call();
}

/// Asks for the next point, or ends the listening if there is none.
void Stethoscope::Indicator_Call()
{
    scene.TouchEnable(true);
    // Must come before the hint, which would otherwise look up a point past the end.
    if (stethoscopePoint == chestPoints.size()) {
        // Complete_Task goes on from the current step, so the step has to be set first.
        enter(Step::FirstProbeTap);
        ambulance.Complete_Task();
        return;
    }
    HandMoveCall();
    // The last point schedules nothing when it is heard; it is asked for again and again until then.
    if (stethoscopePoint + 1 == chestPoints.size())
        lookAgainIn(2);
}

void Stethoscope::lookAgainIn(float seconds)
{
    scene.run(sequence(delay(seconds), call([this] { Indicator_Call(); })));
}

void Stethoscope::HandMoveCall()
{
    const ChestPoint& point = chestPoints.at(stethoscopePoint);
    target.moveTo(point.ring);
    target.pulse();
    hand.bob(stethoscope.position(), point.ring, point.handSeconds);
}

void Stethoscope::drag(Vec2 finger)
{
    if (!isAt(Step::Listen))
        return;
    stethoscope.setPosition(finger);
    if (!target.isReachedAt(finger))
        return;

    // Takes the current point and moves the index on, so everything below already sees the next
    // one.
    const ChestPoint& point = chestPoints.at(stethoscopePoint++);
    // The step stays the same; this call is here to remove the hand and lock touch until the next
    // request.
    watch(Step::Listen);
    stethoscope.setPosition(point.rest);
    // Two blinks take 1.8 seconds at the first point and 2.4 at the others.
    const auto blink = sequence(delay(point.blinkSeconds), show(), delay(point.blinkSeconds), hide());
    light.run(sequence(hide(), blink, blink));
    CallSound("Baby_Heartbeat.mp3");
    // After the last point the repeating call from Indicator_Call is still pending, and it ends
    // the listening within 2 seconds.
    if (stethoscopePoint < chestPoints.size())
        lookAgainIn(1.5f);
}

void Stethoscope::putAway()
{
    stethoscope.run(sequence(delay(0.5f), moveTo(0.5f, {-300, 71})));
    target.dismiss();
    celebrate(overChest);
}

} // namespace clinic::hub
