/*
 * Rocks a phone over a backdrop until a timeout or a tap hides it, then calls `closed`.
 */
#include "rooms/ear/RotatePrompt.h"

#include "rooms/ear/Board.h"

namespace clinic {

namespace {

constexpr float secondsOpen = 5;

} // namespace

RotatePrompt::RotatePrompt(TreatmentRoom& room, Callback closed)
    : closed(std::move(closed)), backdrop(room.add(room.stretched("BlackBG.png").opacity(200).hidden().z(300))),
      phone(room.add(room.compressed("mobile_rotate.png", boardHome).hidden().z(301)))
{
}

void RotatePrompt::open()
{
    // Ends a rocking left running by a timed close, which just hides the phone.
    phone.stopActions();
    phone.setRotation(0);
    phone.show();
    phone.run(forever(rotateBy(1, 90), rotateBy(1, -90)));
    phone.run(sequence(delay(secondsOpen), hide(), call(closed)));

    backdrop.show();
    backdrop.run(sequence(delay(secondsOpen), hide()));
}

void RotatePrompt::tap(Vec2 point)
{
    if (!isOpen() || !phone.isUnder(point))
        return;
    // Also cancels the pending timed close, so `closed` is not called a second time.
    phone.stopActions();
    phone.hide();
    backdrop.hide();
    closed();
}

} // namespace clinic
