/*
 * Puts the doll together from sprites on her body and switches her between resting and waving. The
 * body's tag holds that state: `wave` sets it to playing, which makes `answers` refuse taps until
 * `rest` sets it to ready.
 */
#include "playroom/toys/Doll.h"

#include "playroom/toys/Toy.h"

namespace clinic {

namespace {

constexpr float swingSeconds = 0.3f;

void pose(Sprite& hand, const std::string& picture, Vec2 point)
{
    hand.setPicture(picture);
    hand.setPosition(point);
}

} // namespace

Doll::Doll(Sprite& body) : body(body)
{
    // The neck and hands are on the body already, added by the member initialisers, so these parts
    // come after them.
    body.add(sprite("Face_Last1.png").at(100, 372));
    body.add(sprite("Doll_Last_Leg2_1.png").at(-5, -20));
    body.add(sprite("Doll_Last_Leg1_1.png").at(204, -20));
    // The romper once more, to cover the joints.
    body.add(sprite(body.picture()).at(96, 141));
    rest();
}

bool Doll::answers(Vec2 windowPoint) const
{
    return body.tag() == toyTag::ready && body.isUnder(windowPoint);
}

void Doll::wave(Callback onWaved)
{
    body.setTag(toyTag::playing);
    pose(leftHand, "Doll_Last_Hand2_1.png", {36, 241});
    pose(rightHand, "Doll_Last_Hand1_1.png", {148, 245});

    const auto right = rotateBy(swingSeconds, 5);
    const auto left = rotateBy(swingSeconds, -5);
    leftHand.run(repeat(4, sequence(right, left)));
    // The left hand swings for 8 x 0.3 = 2.4 seconds. This one waits 0.3 and then swings for 2.4,
    // ending at 2.7, so `onWaved` is called once both hands are still.
    rightHand.run(
        sequence(delay(swingSeconds), left, right, repeat(3, sequence(right, left)), call(std::move(onWaved))));
}

void Doll::rest()
{
    body.setTag(toyTag::ready);
    // The swings are relative, so a wave cut short would leave a hand tilted. Stopping the actions
    // also drops an `onWaved` that has not been called yet.
    for (Sprite* hand : {&leftHand, &rightHand}) {
        hand->stopActions();
        hand->setRotation(0);
    }
    pose(leftHand, "Doll_Last_Hand2.png", {38, 83});
    pose(rightHand, "Doll_Last_Hand1.png", {154, 83});
}

} // namespace clinic
