/*
 * Runs the shared opening of a tool procedure: begin watches for the offered step and sends the
 * tray in, and a tap on the tool hides it there, sends the tray off and calls the subclass's take.
 * The tool is taken at once, while the tray is still leaving.
 */
#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

namespace {
constexpr Vec2 trayMiddle{254, 176};
}

TrayTool::TrayTool(Ambulance& ambulance, const std::string& picture, const Offer& offer)
    : Procedure(ambulance),
      onTray(tray.add(sprite(picture).at(trayMiddle).scaled(offer.scale).rotated(offer.rotation).hidden())),
      offer(offer)
{
}

void TrayTool::begin()
{
    watch(offer.step);
    bringTray();
}

void TrayTool::bringTray()
{
    layOnTray();
    tray.setPosition(Ambulance::trayAway);
    tray.run(sequence(delay(offer.secondsBeforeTray), moveTo(0.5f, Ambulance::trayAtHand),
                      delay(offer.secondsBeforeHand), scene.enableTouch(), call([this] { pointAtTray(); })));
}

void TrayTool::pointAtTray()
{
    const Vec2 place = tray.position();
    hand.travel(place + Vec2{50, 120}, {{0.45f, place + Vec2{50, 60}}, {0.45f, place + Vec2{50, 100}}});
}

void TrayTool::tap(Vec2 windowPoint)
{
    // Hiding the tool after the first tap makes a second one fail here, even if the step has not
    // changed.
    if (!isAt(offer.step) || !onTray.visible() || !onTray.isUnder(windowPoint))
        return;
    CallSound("item_selection.mp3");
    onTray.hide();
    hand.dismiss();

    // Some tools can be snatched while the tray is still coming, and then the hand must not point at it any more.
    tray.stopActions();
    tray.setPosition(Ambulance::trayAtHand);
    const auto leave = moveTo(offer.secondsToLeave, Ambulance::trayAway);
    tray.run(offer.hintOnceGone ? sequence(leave, hint()) : leave);
    take();
}

} // namespace clinic::hub
