/*
 * Shows a clock over a dimmed room and calls back after one turn of its hand. The ticking loop
 * runs on the face and the turn on the hand, so closing stops the sound by stopping the face.
 */
#include "rooms/foot/WaitingClock.h"

#include "shell/Scene.h"

namespace clinic {

namespace {

constexpr Vec2 axle{268, 310};
constexpr float tick = 0.35f;

} // namespace

WaitingClock::WaitingClock(Scene& scene)
    : dimBackdrop(scene.add(scene.stretched("BlackBG.png").opacity(180).hidden().z(100))),
      face(scene.add(scene.placed("FootCareScreen_clock.png", {360, 568}).hidden().z(101))),
      hand(face.add(sprite("FootCareScreen_black_point.png").anchored(0.5f, 0).at(axle)))
{
    face.add(sprite("FootCareScreen_red_point.png").anchored(0.5f, 1).at(axle));
    face.add(sprite("FootCareScreen_center_point.png").at(268, 306));
}

void WaitingClock::start(Callback whenTimeIsUp)
{
    face.run(forever(delay(tick), sound("ClockSound.mp3")));
    // All four actions share the first delay, so the clock appears just as its hand sets off. The
    // callback comes after 0.35 + 4.5 = 4.85 seconds.
    hand.run(sequence(delay(tick), rotateBy(4.5f, 360), call(std::move(whenTimeIsUp))));
    face.run(sequence(delay(tick), show()));
    dimBackdrop.run(sequence(delay(tick), show()));
}

void WaitingClock::close()
{
    face.stopActions();
    face.hide();
    dimBackdrop.hide();
}

} // namespace clinic
