/*
 * Takes the child from the ambulance's arrival to the stretcher outside by way of steps:
 * DrivingIn, OpenDoors, DoorsOpening, PullStretcher and then TakeStethoscope. Taps and drags count
 * only at their own step, and HandMoveCall both points the hand and moves from a waiting step to
 * the next one. A call to skip sets the final positions without passing through the steps.
 */
#include "arrival/hub/Unloading.h"

namespace clinic::hub {

namespace {

/// The tags of the two stretcher areas.
enum AreaTag { NotPassed = 1, Passed = 2 };

/// A design point.
constexpr Vec2 parkingPlace{320, 925};
constexpr Vec2 stretcherOut{320, -60};

} // namespace

Unloading::Unloading(Ambulance& ambulance) : Procedure(ambulance)
{
    upperArea.setTag(NotPassed);
    lowerArea.setTag(NotPassed);
}

void Unloading::begin()
{
    enter(Step::DrivingIn);
    view.run(sequence(moveTo(2, scene.GetPositionMin(parkingPlace)), hint()));
    const auto siren = sound("Ambulance_Sound.mp3");
    // Runs beside the drive, so the sound does not delay the hint.
    view.run(sequence(siren, delay(0.5f), siren));
}

void Unloading::skip()
{
    openDoors();
    CallSound(babyVoice);
    ambulance.stretcher.setPosition(stretcherOut);
    view.setPosition(scene.GetPositionMin(parkingPlace));
}

void Unloading::HandMoveCall()
{
    if (isAt(Step::DrivingIn)) {
        enter(Step::OpenDoors);
        const Vec2 doors = ambulance.doorArea.position();
        hand.bob(doors, doors + Vec2{60, 0}, 0.6f);
    } else if (isAt(Step::DoorsOpening)) {
        enter(Step::PullStretcher);
        hand.bob(upperArea.position(), lowerArea.position(), 0.9f);
    }
}

void Unloading::tap(Vec2 windowPoint)
{
    if (isAt(Step::OpenDoors) && ambulance.doorArea.isUnder(windowPoint)) {
        watch(Step::DoorsOpening);
        ambulance.doorArea.run(sequence(delay(0.55f), scene.enableTouch()));
        CallSound("Door_open.mp3");
        openDoors();
        // This enters PullStretcher at once, although the touch delay of 0.55 seconds is still
        // running.
        HandMoveCall();
        return;
    }
    for (Sprite* area : {&upperArea, &lowerArea}) {
        // The step is tested again for each area, because pullStretcher changes it: a point under
        // both areas pulls only once.
        if (isAt(Step::PullStretcher) && area->isUnder(windowPoint)) {
            area->setTag(Passed);
            pullStretcher();
        }
    }
}

/// A drag that began elsewhere pulls too, once it has passed the upper area and then the lower.
void Unloading::drag(Vec2 finger)
{
    if (!isAt(Step::PullStretcher))
        return;
    target.tip.setPosition(finger);
    if (target.tip.meets(upperArea))
        upperArea.setTag(Passed);
    // The upper area is tested first, so a tip that meets both at once pulls straight away, while
    // meeting the lower one before the upper does nothing.
    if (target.tip.meets(lowerArea) && upperArea.tag() == Passed) {
        lowerArea.setTag(Passed);
        pullStretcher();
    }
}

void Unloading::openDoors()
{
    for (Sprite* door : {&ambulance.leftDoor, &ambulance.rightDoor})
        door->setPicture("Ambulance_Door_open1.png");
    ambulance.leftDoor.setPosition({-100, 265});
    ambulance.rightDoor.setPosition({740, 265});
}

void Unloading::pullStretcher()
{
    watch(Step::TakeStethoscope);
    target.tip.setPosition(Target::tipBeforeTools);
    ambulance.stretcher.run(sequence(moveTo(2, stretcherOut), sound(babyVoice), completion()));
}

} // namespace clinic::hub
