/*
 * Switches one tool sprite between an open and a shut look, and moves a tray on and off the scene
 * in step with it. A grip chooses the tray's copy of the splinter and keeps it in `nextOnTray`;
 * the next drop reveals that copy, so a grip has to come before a drop.
 */
#include "rooms/foot/Tweezers.h"

#include "shell/Scene.h"

namespace clinic {

namespace {

constexpr Vec2 trayIn{450, 150};
constexpr Vec2 trayOut{800, 150};

} // namespace

Tweezers::Tweezers(Scene& scene)
    : scene(scene), body(scene.add(scene.placed("FootCareScreen_thump_clipper.png", {320, 150}).hidden().z(100))),
      heldSplinter(body.add(sprite("FootCareScreen_clipper_3.png").at(51, 140).rotated(-35).hidden())),
      closedTip(body.add(sprite("FootCareScreen_clipper2_top_part.png").at(110, 91).hidden())),
      tray(scene.add(scene.placed("FootCareScreen_hand_plate.png", {420, 250}).hidden())),
      traySplinters{&tray.add(sprite("FootCareScreen_clipper_1.png").at(125, 190).hidden()),
                    &tray.add(sprite("FootCareScreen_clipper_2.png").at(170, 140).hidden()),
                    &tray.add(sprite("FootCareScreen_clipper_3.png").at(230, 165).rotated(-10).hidden())}
{
}

void Tweezers::open()
{
    body.setPicture("FootCareScreen_clipper1.png");
    closedTip.hide();
    heldSplinter.hide();
}

void Tweezers::grip(std::size_t splinter)
{
    // A tray still leaving after the last drop would otherwise pull against the new entry.
    tray.stopActions();
    tray.setPosition(scene.GetPositionMin(trayOut));
    tray.run(sequence(show(), moveTo(0.5f, scene.GetPositionMin(trayIn))));

    CallSound("select4.mp3");
    // The tray lies in reverse, so splinter 0 takes slot 3 - 1 - 0 = 2. An index above 2 wraps
    // round to a huge one, and `at` throws.
    nextOnTray = traySplinters.at(traySplinters.size() - 1 - splinter);
    body.setPicture("FootCareScreen_clipper2.png");
    closedTip.show();
    heldSplinter.setPicture(nextOnTray->picture());
    heldSplinter.show();
}

void Tweezers::drop(Callback whenTrayHasLeft)
{
    tray.stopActions();
    // Puts the tray in its place even if the drop comes before its half-second entry is over.
    tray.setPosition(scene.GetPositionMin(trayIn));
    tray.run(
        sequence(delay(0.25f), moveTo(0.5f, scene.GetPositionMin(trayOut)), hide(), call(std::move(whenTrayHasLeft))));

    CallSound("button_general.mp3");
    open();
    nextOnTray->show();
}

} // namespace clinic
