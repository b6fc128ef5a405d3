/*
 * Shows a dimmed question with three buttons and acts on the one tapped; a tap elsewhere changes
 * nothing. The backdrop and panel are shown and hidden together, and the buttons follow as the
 * panel's children.
 */
#include "shell/ExitPopup.h"

#include "shell/InterfaceJNI.h"
#include "shell/Leaving.h"
#include "shell/Scene.h"

namespace clinic {

namespace {

constexpr int popupZ = 50000;

void click()
{
    // Comes before the click, which it would otherwise cut off.
    stopAllEffects();
    CallSound(cue::button);
}

} // namespace

ExitPopup::ExitPopup(Scene& scene, Callback onLeaving)
    : onLeaving(std::move(onLeaving)), backdrop(scene.add(scene.stretched("BlackBG.png").opacity(150).z(popupZ))),
      panel(scene.add(scene.placed("Quillmore_Alert_alert_popup.png", {325, 568}, 0.8f).z(popupZ)))
{
    panel.add(sprite("Quillmore_Alert_text.png").at(390, 420));
    setOpen(false);
}

void ExitPopup::setOpen(bool open)
{
    backdrop.setVisible(open);
    panel.setVisible(open);
}

void ExitPopup::tap(Vec2 point)
{
    if (yesButton.isUnder(point)) {
        // The owner hears first, while its scene is still in place.
        onLeaving();
        click();
        titleThenAdvertisement();
    } else if (noButton.isUnder(point)) {
        click();
        setOpen(false);
    } else if (moreGamesButton.isUnder(point)) {
        click();
        setOpen(false);
        InterfaceJNI::MoreGame();
    }
}

} // namespace clinic
