/*
 * Runs the ambulance ride from a countdown to the change of scene. Each flashed word calls the
 * next step as it ends, and the last one sets the road and the bridges going. The progress icon's
 * timed move then serves as the clock: a repeating tick steers, looks for bumps and, once the icon
 * is far enough along, drops the finish line, whose arrival winds the ride down.
 */
#include "arrival/AmbulanceRacing.h"

#include "shell/SceneManager.h"

namespace clinic {

namespace {

constexpr auto steeringTick = "steering tick";
/// In window points a tick, whatever the window's size.
constexpr float steeringStep = 15;
// The ambulance takes no further step beyond these, times the uniform scale.
constexpr float leftBound = 155;
constexpr float rightBound = 485;

/// How long each word of the countdown shows.
constexpr float countSeconds = 0.55f;
/// In the progress bar's space.
constexpr float finishComesAt = 490;

} // namespace

AmbulanceRacing::AmbulanceRacing() : Scene("AmbulanceRacing")
{
    addLights();
    Start_Text_Change();
    countdownLabel.run(forever(sound("Ambulance_Sound_1.mp3"), delay(4.1f)));
    countdownLabel.run(forever(delay(6.85f), sound("Latest_Voice_Toy_CarHorn.mp3")));
    Resume_Method();
}

void AmbulanceRacing::addLights()
{
    constexpr Vec2 sirenBar{56, 120};
    const auto blink = delay(0.25f);
    ambulance.add(sprite("ambulance_Light_1.png").at(sirenBar)).run(forever(blink, hide(), blink, show()));
    ambulance.add(sprite("ambulance_Light_2.png").at(sirenBar).hidden()).run(forever(blink, show(), blink, hide()));
}

void AmbulanceRacing::Start_Text_Change()
{
    // The tag goes down before it is used, so the starting 4 shows "3" first.
    const int count = countdownLabel.tag() - 1;
    countdownLabel.setTag(count);
    if (count == Go) {
        flashCount("Go", [this] { Start_Call(); });
        pullAway();
        return;
    }
    flashCount(std::to_string(count), [this] { Start_Text_Change(); });
    // Traffic sets out as "2" appears, 1.65 s before the road moves, since "2", "1" and "Go" still
    // have their 0.55 s each to run.
    if (count == 2)
        traffic.start();
}

void AmbulanceRacing::flashCount(const std::string& text, Callback then)
{
    // The steps add up to 0.1 + 0.1 + 0.1 + 0.1 + 0.15 = 0.55 s, which must stay equal to
    // countSeconds: pullAway waits that long, so that the ambulance moves off just when the end of
    // "Go" starts the road.
    const auto swell = scaleTo(0.1f, uniformScale);
    const auto pulse = sequence(swell, scaleTo(0.1f, 0.9f * uniformScale), delay(0.1f), swell);
    countdownLabel.setText(text);
    countdownLabel.setScale(0.85f * uniformScale);
    countdownLabel.run(sequence(show(), pulse, delay(0.15f), hide(), call(std::move(then))));
}

void AmbulanceRacing::pullAway()
{
    const auto afterGo = delay(countSeconds);
    finishLine.run(sequence(afterGo, moveTo(3.6f, GetPositionMin({320, -350})), hide()));
    ambulance.run(sequence(afterGo, moveTo(1.5f, GetPositionMin({320, 280}))));
    progressIcon.setTag(UnderWay);
    progressIcon.run(sequence(afterGo, moveTo(35, {595, 30})));
}

void AmbulanceRacing::Start_Call()
{
    road.start();
    overpasses.start();
}

void AmbulanceRacing::Resume_Method()
{
    startRepeatingTimer(steeringTick, 0.1f, [this] { Car_Moving_Method(); });
}

void AmbulanceRacing::Car_Moving_Method()
{
    steer();
    if (traffic.bumpedBy(ambulance))
        bump();
    if (progressIcon.position().x >= finishComesAt && progressIcon.tag() == UnderWay)
        dropFinishLine();
}

void AmbulanceRacing::steer()
{
    Vec2 place = ambulance.position();
    // The bound is checked before the step, so the last step can pass it by less than 15. At a
    // scale of 1, eleven steps from 320 reach 155, where 155 > 155 fails.
    if (arrows.direction() == SteeringArrows::Direction::Left && place.x > leftBound * uniformScale)
        place.x -= steeringStep;
    if (arrows.direction() == SteeringArrows::Direction::Right && place.x < rightBound * uniformScale)
        place.x += steeringStep;
    ambulance.setPosition(place);
}

void AmbulanceRacing::bump()
{
    ambulance.stopActions();
    ambulance.setScale(uniformScale);
    ambulance.run(sequence(scaleTo(0.15f, 0.9f * uniformScale), scaleTo(0.15f, uniformScale)));
    // Bumps are looked for only in the steering tick, so with its timer stopped one contact is not
    // counted again. The 0.3 s pulse ends before the tick returns after 0.6 s.
    stopTimer(steeringTick);
    startTimer("recovery", 0.6f, [this] { Resume_Method(); });
}

void AmbulanceRacing::dropFinishLine()
{
    // The new tag keeps later ticks from dropping the line again while the icon is still past 490.
    progressIcon.setTag(FinishInSight);
    finishLine.setPosition(GetPositionMin({320, 1250}));
    const auto drop = moveTo(3.5f, GetPositionMin({320, 800}));
    finishLine.run(sequence(show(), drop, call([this] { StopAllAction_Method(); })));
}

void AmbulanceRacing::StopAllAction_Method()
{
    arrows.switchOff();
    traffic.driveOff();
    const Vec2 exit{ambulance.position().x, Traffic::exitHeight * layoutScaleY};
    ambulance.run(sequence(delay(0.5f), moveTo(1.5f, exit), call(Call_NextScreen)));
    ambulance.run(sequence(delay(0.8f), sound(cue::cheer)));
    overpasses.stop();
    road.stop();
    countdownLabel.stopActions();
}

void AmbulanceRacing::Call_NextScreen()
{
    SceneManager::OnKits_Screen();
}

void AmbulanceRacing::TouchOnSprite()
{
    if (skipButton.press(touchPoint))
        Call_NextScreen();
    else
        arrows.press(touchPoint);
}

void AmbulanceRacing::touchEnded(const Touch& /*touch*/)
{
    arrows.release();
}

} // namespace clinic
