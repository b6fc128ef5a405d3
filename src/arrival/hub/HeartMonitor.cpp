/*
 * Brings the probe down and moves it over three places on the chest, playing a heartbeat at each.
 * A tap is accepted only at one of the three tap steps. The first plays at once, since the probe
 * is already in place; the others slide it first and play on arrival. Each playback locks touch,
 * and the hint at the end of the first two unlocks it for the next tap.
 */
#include "arrival/hub/HeartMonitor.h"

namespace clinic::hub {

namespace {

/// Hidden behind the door frame.
constexpr Vec2 probeHome{325, 415};
constexpr Vec2 firstPlace{306, -49};
constexpr Vec2 secondPlace{373, -55};
constexpr Vec2 thirdPlace{339, -101};

Action screenFrames(std::initializer_list<int> numbers)
{
    std::vector<std::string> pictures;
    for (const int number : numbers)
        pictures.push_back("Ambulance_Part" + std::to_string(number) + ".png");
    return animate(std::move(pictures), 0.2f);
}

Action drawHeartbeat()
{
    return screenFrames({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

Action throb()
{
    return screenFrames({13, 14, 12, 13, 14, 12, 13, 14, 12, 13});
}

Action beeps(int count)
{
    const auto beep = sound("BeepBeep_Sound.wav");
    // The first beep has no wait before it, so five beeps span four seconds. The count must be at
    // least 1.
    return sequence(beep, repeat(count - 1, sequence(delay(1), beep)));
}

} // namespace

HeartMonitor::HeartMonitor(Ambulance& ambulance) : Procedure(ambulance)
{
    probe.setPosition(probeHome);
}

void HeartMonitor::begin()
{
    watch(Step::FirstProbeTap);
    probe.run(sequence(delay(0.5f), moveTo(0.5f, firstPlace), hint()));
}

void HeartMonitor::HandMoveCall()
{
    scene.TouchEnable(true);
    hand.perform(probe.position() + Vec2{30, 100}, sequence(scaleTo(0.35f, 0.8f), scaleTo(0.35f, 1)));
}

void HeartMonitor::tap(Vec2 windowPoint)
{
    if (!probe.isUnder(windowPoint))
        return;
    if (isAt(Step::FirstProbeTap))
        Indicator_Call();
    else if (isAt(Step::SecondProbeTap))
        slideProbe(Step::ProbeToSecondPlace, secondPlace);
    else if (isAt(Step::ThirdProbeTap))
        slideProbe(Step::ProbeToThirdPlace, thirdPlace);
}

void HeartMonitor::slideProbe(Step step, Vec2 place)
{
    // This in-between step tells Indicator_Call which place was reached, and it matches no tap.
    watch(step);
    probe.run(sequence(moveTo(0.5f, place), call([this] { Indicator_Call(); })));
}

void HeartMonitor::Indicator_Call()
{
    // The tap may have caught the hand in the middle of a pulse.
    hand.sprite().setScale(1);
    if (isAt(Step::FirstProbeTap)) {
        // The next tap step is entered already, but it cannot be answered before the hint turns
        // touch on.
        watch(Step::SecondProbeTap);
        // The hint waits for the pictures alone; the beeps run beside them and may still sound
        // when the next tap comes.
        screen.run(together(sequence(drawHeartbeat(), hint()), beeps(5)));
    } else if (isAt(Step::ProbeToSecondPlace)) {
        watch(Step::ThirdProbeTap);
        screen.run(together(sequence(throb(), hint()), beeps(5)));
    } else if (isAt(Step::ProbeToThirdPlace)) {
        watch(Step::LastHeartbeat);
        // Completion is timed by the beeps: three of them take 2 seconds, and another quarter
        // follows.
        screen.run(together(throb(), sequence(beeps(3), delay(0.25f), completion())));
    }
}

void HeartMonitor::putAway()
{
    probe.run(moveTo(0.5f, probeHome));
    celebrate(overChest);
}

} // namespace clinic::hub
