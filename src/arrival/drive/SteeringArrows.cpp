/*
 * Turns a press on either arrow into a steering direction that lasts until release. A press counts
 * only on an arrow at full opacity, so dimming both of them is what locks the controls; no
 * separate flag is kept. Release goes straight and raises both pictures without asking which arrow
 * was held.
 */
#include "arrival/drive/SteeringArrows.h"

#include "shell/Conventions.h"

namespace clinic {

namespace {

constexpr auto raisedPicture = "AmbulanceRace_arrow.png";
constexpr auto pressedPicture = "AmbulanceRace_arrow_Press.png";
constexpr int arrowZ = 1001;

bool answers(const Sprite& arrow, Vec2 point)
{
    return arrow.isUnder(point) && arrow.opacity() == fullOpacity;
}

} // namespace

SteeringArrows::SteeringArrows(Scene& scene)
    : leftArrow(scene.add(scene.placed(raisedPicture, {150, 65}).flippedX().z(arrowZ))),
      rightArrow(scene.add(scene.placed(raisedPicture, {490, 65}).z(arrowZ)))
{
}

void SteeringArrows::press(Vec2 point)
{
    if (answers(leftArrow, point)) {
        leftArrow.setPicture(pressedPicture);
        steerDirection = Direction::Left;
    } else if (answers(rightArrow, point)) {
        rightArrow.setPicture(pressedPicture);
        steerDirection = Direction::Right;
    }
}

void SteeringArrows::release()
{
    steerDirection = Direction::Straight;
    leftArrow.setPicture(raisedPicture);
    rightArrow.setPicture(raisedPicture);
}

void SteeringArrows::switchOff()
{
    // The direction is left as it is, so release must still follow.
    leftArrow.setOpacity(switchedOffOpacity);
    rightArrow.setOpacity(switchedOffOpacity);
}

} // namespace clinic
