/*
 * Brings the thermometer on the tray, lets the child drag it to a ring on the forehead and plays a
 * run of display pictures there. The step decides what a touch may do: a tap counts only once
 * pointAtTray has entered TakeThermometer, and a drag only between take and read. The end of the
 * reading signals completion, and putAway is a separate call.
 */
#include "arrival/hub/Thermometer.h"

#include "engine/Stage.h"

#include <array>

namespace clinic::hub {

namespace {

constexpr TrayTool::Offer thermometerOffer{
    .step = Step::TakeThermometer, .scale = 1.5f, .secondsBeforeTray = 0, .secondsBeforeHand = 0.5f};

constexpr Vec2 aboveHead{319, 267};
constexpr Vec2 forehead{324, 216};
constexpr Vec2 aimedAtForehead{185, 195};
constexpr Vec2 sensorOffset{100, 45};

constexpr int displays = 6;
/// The displays that flick past in each reading; the last one stays.
constexpr std::array<std::array<int, 5>, 3> readings{{{1, 2, 3, 4, 5}, {3, 2, 4, 5, 6}, {4, 5, 6, 3, 6}}};

std::string showing(int display)
{
    return "New_Thermometer_" + std::to_string(display) + ".png";
}

Action nextReading()
{
    std::vector<std::string> pictures;
    // The cast comes before the remainder, so the index stays below 3. A value of 1 picks {1, 2,
    // 3, 4, 5} and becomes 2; a value of 3 picks the last run and wraps to 1, as 3 % 3 + 1.
    for (const int display : readings.at(static_cast<std::size_t>(Temprature_Indesx - 1) % readings.size()))
        pictures.push_back(showing(display));
    Temprature_Indesx = Temprature_Indesx % static_cast<int>(readings.size()) + 1;
    return animate(std::move(pictures), 0.7f);
}

} // namespace

Thermometer::Thermometer(Ambulance& ambulance)
    : TrayTool(ambulance, showing(stage().random().between(1, displays)), thermometerOffer)
{
    light.run(forever(animate({"New_Thermometer_1_light1.png", "New_Thermometer_1_light2.png"}, 0.25f)));
}

/// The resume code stands until the hand shows.
void Thermometer::begin()
{
    watch(Step::AfterFoot);
    target.tip.setScale(Target::fineTip);
    bringTray();
}

void Thermometer::pointAtTray()
{
    enter(Step::TakeThermometer);
    target.moveTo(aboveHead);
    hand.bob(tray.position() + Vec2{50, 50}, tray.position() + Vec2{110, 50}, 0.6f);
}

void Thermometer::take()
{
    enter(Step::AimThermometer);
    thermometer.show();
    HandMoveCall();
}

/// The ring alone shows the way.
void Thermometer::HandMoveCall()
{
    target.aim(forehead, 0.65f);
    target.pulse();
}

/// Any part of the thermometer may meet the ring, not only its tip.
void Thermometer::drag(Vec2 finger)
{
    if (!isAt(Step::AimThermometer))
        return;
    thermometer.setPosition(finger);
    target.tip.setPosition(finger + sensorOffset);
    if (thermometer.meets(target.ring))
        read();
}

void Thermometer::read()
{
    // Leaving AimThermometer first makes later drags return early, so one aim starts one reading.
    watch(Step::Reading);
    target.park();
    thermometer.setPosition(aimedAtForehead);
    light.show();
    thermometer.run(repeat(4, sequence(sound("thermomiter.mp3"), delay(0.65f))));
    // Five pictures at 0.7 seconds and the pause make 4 seconds before completion.
    thermometer.run(sequence(nextReading(), delay(0.5f), completion(), scene.enableTouch()));
}

void Thermometer::putAway()
{
    light.hide();
    celebrate({215, 780});
    thermometer.run(sequence(delay(0.5f), moveTo(0.5f, {-300, 165})));
}

} // namespace clinic::hub
