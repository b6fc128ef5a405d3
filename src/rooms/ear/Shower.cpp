/*
 * Carries the shower with the finger and fades the dirt mark its water meets. take() lays a ring
 * over each mark; wash() then moves the unseen tip, rinses the first armed mark whose ring meets
 * it, and turns the water off when there is none. A dirt's tag is armed while it needs washing,
 * the stream's while the water is off.
 */
#include "rooms/ear/Shower.h"

namespace clinic {

namespace {

constexpr auto heldPicture = "Ear_Screen_tool4.png";
constexpr auto streamPicture = "Ear_Screen_Water_1.png";

constexpr int fadePerMove = 2;
constexpr int goneAtOpacity = 39;

} // namespace

Shower::Shower(TreatmentRoom& room, Ear& ear, HandHint& hint, Callback markWashed)
    : EarTool(room, ear, {.onTray = "EarScreen_Tool_2.png", .held = heldPicture}), hint(hint),
      markWashed(std::move(markWashed)), stream(body.add(sprite(streamPicture).at(-50, 608).tagged(armedTag).hidden())),
      overlay(body.add(sprite(heldPicture).at(87, 333).opacity(0))),
      marks{Mark{ear.upperDirt, TreatmentRoom::addTargetRing(ear.bigEar), {455, 900}, /*praisedFirst*/ true},
            Mark{ear.lowerDirt, TreatmentRoom::addTargetRing(ear.bigEar), {485, 680}, /*praisedFirst*/ false}},
      tip(TreatmentRoom::addTargetRing(ear.bigEar))
{
    body.setScale({-room.uniformScale, room.uniformScale});
    stream.run(forever(animate({"Ear_Screen_Water_2.png", "Ear_Screen_Water_3.png", streamPicture}, 0.1f)));
}

void Shower::take()
{
    EarTool::take();
    overlay.setOpacity(fullOpacity);
    for (const Mark& mark : marks) {
        mark.ring.setPosition(mark.dirt.position());
        mark.ring.show();
    }
}

void Shower::wash(Vec2 finger)
{
    follow(finger, {0, -150});
    tip.setPosition(ear.bigEar.fromWindow(finger) + Vec2{150, 110});
    tip.setScale(0.85f);

    for (const Mark& mark : marks) {
        if (mark.dirt.tag() == armedTag && mark.ring.meets(tip)) {
            rinse(mark);
            return;
        }
    }
    turnOff();
}

void Shower::rinse(const Mark& mark)
{
    turnOn();
    hint.dismiss();
    // The move that brings the opacity down to the limit does not finish the mark; the next one
    // does. From 41, one move gives 39 and the second ends it.
    if (mark.dirt.opacity() > goneAtOpacity) {
        mark.dirt.setOpacity(mark.dirt.opacity() - fadePerMove);
        return;
    }

    mark.ring.hide();
    // From here on wash() passes over this mark, so `markWashed` is not called for it again.
    mark.dirt.setTag(unarmedTag);
    mark.dirt.setOpacity(0);
    mark.dirt.hide();
    if (mark.praisedFirst) {
        room.RandomSound();
        markWashed();
    } else {
        markWashed();
        room.RandomSound();
    }
    room.sparkle(mark.sparklesAt);
}

void Shower::turnOn()
{
    // wash() leads here on every move over a mark; without this test each would start another
    // sound loop.
    if (stream.tag() != armedTag)
        return;
    body.run(forever(sound("shower.mp3"), delay(0.9f)));
    stream.setTag(unarmedTag);
    stream.show();
}

void Shower::turnOff()
{
    body.stopActions();
    stream.setTag(armedTag);
    stream.hide();
}

void Shower::leave(const Action& then)
{
    // Has to come before the slide, since turnOff() stops the body's actions.
    turnOff();
    body.run(sequence(slideTo({850, 150}), hide(), then));
}

} // namespace clinic
