/*
 * Runs the title scene: the constructor starts the standing motions and the siren, and from then
 * on a touch goes to the open popup or to the button under it. Play leads on to the drive through
 * a short show and a delayed switch, while sharing, rating and the back key are passed to the
 * host.
 */
#include "shell/MainMenu.h"

#include "engine/Stage.h"
#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"

namespace clinic {

namespace {
constexpr auto buttonSound = "test10.mp3";
}

MainMenu::MainMenu() : Scene("MainMenu")
{
    waveGrid.run(forever(waveGrid.ripple({.seconds = 20, .cells = {15, 10}, .waves = 5, .amplitude = 15})));
    dropTitle();
    spinPlayButton();
    driveAmbulanceIn();
    SettingsPopup::applyVolume();
    InterfaceJNI::BannerHide();
    // The game may be left standing here for hours. By now the last scene's pictures are gone.
    startTimer("tidy up", 1, [] { stage().graphics().releaseSpareMemory(); });
}

void MainMenu::dropTitle()
{
    const Vec2 rest = GetPositionMin({375, 935});
    // The logo falls for 0.9 seconds, then hops 10 design points up and back. The endless squeeze
    // below runs beside this move, so it has already begun during the fall.
    titleLogo.run(sequence(moveTo(0.9f, rest), moveTo(0.45f, GetPositionMin({375, 945})), moveTo(0.45f, rest)));

    const float squeezed = 0.95f * uniformScale;
    titleLogo.run(forever(scaleTo(1.5f, {uniformScale, squeezed}), scaleTo(1.5f, {squeezed, uniformScale}),
                          delay(0.25f), scaleTo(1.5f, uniformScale)));
}

void MainMenu::spinPlayButton()
{
    const auto spinOut = together(rotateBy(0.6f, 360), scaleTo(0.6f, 1));
    const auto spinIn = together(rotateBy(0.6f, -360), scaleTo(0.6f, 0.75f));
    playButton.run(spinOut);
    // This loop starts together with the first spin above, so its 6.5 seconds include that spin's
    // 0.6. Later rounds rest the full 6.5 seconds after spinning out.
    playButton.run(forever(delay(6.5f), spinIn, spinOut));
}

void MainMenu::driveAmbulanceIn()
{
    titleAmbulance.run(moveTo(2.5f, GetPositionMin({320, 305})));
    ambulanceLight.run(forever(delay(0.3f), hide(), delay(0.3f), show()));
    // The siren plays on through the drive, until the doctor's bag stops all effects.
    stage().audio().playEffect("Ambulance_Sound.mp3", {.looping = true});
}

void MainMenu::TouchOnSprite()
{
    // Asked first, so that a tap on the popup cannot also press a button lying beneath it.
    if (settingsPopup.isOpen()) {
        settingsPopup.tap(touchPoint);
    } else if (tapped(playButton)) {
        play();
    } else if (tapped(shareButton)) {
        CallSound(buttonSound);
        InterfaceJNI::Share();
    } else if (tapped(rateButton)) {
        CallSound(buttonSound);
        InterfaceJNI::RateGame();
    } else if (tapped(settingsButton)) {
        settingsPopup.open();
    }
}

void MainMenu::play()
{
    CallSound(buttonSound);
    // Touches stay off until the scene is left; otherwise a second tap during the wait would start
    // another switch.
    TouchEnable(false);
    playButton.run(sequence(scaleTo(0.3f, 0.6f * uniformScale), scaleTo(0.3f, 0.75f * uniformScale)));
    CallPartical(playButton.position(), cue::stars);
    run(sequence(delay(1.5f), call(CallMethod)));
}

void MainMenu::CallMethod()
{
    SceneManager::OnAmbulanceRacing();
}

void MainMenu::backKeyReleased()
{
    InterfaceJNI::GoBack();
}

} // namespace clinic
