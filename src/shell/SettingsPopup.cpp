/*
 * Shows two switches and an OK button on a panel over a dimmed scene. A tap flips the stored
 * setting first, then slides the knob and changes the music or the effects volume to match. The
 * backdrop's visibility is what counts as being open, so it is shown and hidden together with the
 * panel. The sprites belong to the scene, which must outlive the popup.
 */
#include "shell/SettingsPopup.h"

#include "engine/Stage.h"
#include "shell/Scene.h"
#include "shell/SharedState.h"

namespace clinic {

namespace {

constexpr int popupZ = 1000;
constexpr auto clickSound = "button.mp3";

struct Knob {
    const char* picture;
    float x;
};

// One place decides both picture and position, so a switch looks the same when built from the
// setting as after being toggled.
Knob knobFor(bool on)
{
    return on ? Knob{"SplashScreen_on_btn.png", 370} : Knob{"SplashScreen_off_btn.png", 282};
}

Draft<Sprite> switchFor(const char* setting, float y)
{
    const auto [picture, x] = knobFor(stage().settings().flag(setting));
    return sprite(picture).at(x, y);
}

/// Flips the setting, slides its switch across, and returns the new value.
bool toggle(Sprite& knob, const char* setting)
{
    CallSound(clickSound);
    const bool on = !stage().settings().flag(setting);
    stage().settings().setFlag(setting, on);

    const auto [picture, x] = knobFor(on);
    // The picture changes after 0.15 seconds, halfway through the slide of 0.3 seconds that runs
    // beside it.
    knob.run(sequence(delay(0.15f), animate({picture}, 0.01f)));
    // Only x changes. The height is read from the knob, because the two switches share this code
    // and lie at 240 and 157.
    knob.run(sequence(moveTo(0.3f, {x, knob.position().y}), fadeIn(0.01f)));
    return on;
}

void setEffectsAudible(bool audible)
{
    // Off is a hundredth of full volume and not zero; effects are still played.
    stage().audio().setEffectsVolume(audible ? 1.0f : 0.01f);
}

} // namespace

SettingsPopup::SettingsPopup(Scene& scene)
    : restScale(scene.uniformScale),
      dimBackdrop(scene.add(scene.stretched("WhiteScreen.png").tinted(black).opacity(150).hidden().z(popupZ))),
      panel(scene.add(scene.placed("SplashScreen_setting_popup.png", designCentre).hidden().z(popupZ))),
      soundSwitch(panel.add(switchFor(stored::effectsOn, 240))),
      musicSwitch(panel.add(switchFor(stored::musicOn, 157))),
      okButton(panel.add(sprite("SplashScreen_ok_btn.png").at(258, 55)))
{
}

void SettingsPopup::applyVolume()
{
    setEffectsAudible(true);
    if (!stage().settings().flag(stored::effectsOn))
        setEffectsAudible(false);
}

void SettingsPopup::open()
{
    CallSound(clickSound);
    dimBackdrop.show();
    panel.show();
    // A panel opened before is still at its rest scale, so it has to be shrunk again before it can
    // grow.
    panel.setScale(0);
    panel.run(sequence(scaleTo(0.2f, restScale), scaleTo(0.1f, 0.9f * restScale), scaleTo(0.1f, restScale)));
}

void SettingsPopup::tap(Vec2 point)
{
    if (musicSwitch.isUnder(point)) {
        toggleMusic();
    } else if (soundSwitch.isUnder(point)) {
        toggleEffects();
    } else if (okButton.isUnder(point)) {
        CallSound(clickSound);
        // From here on isOpen is false, and the title's own buttons get the taps again.
        dimBackdrop.hide();
        panel.hide();
    }
}

void SettingsPopup::toggleMusic()
{
    // The music is paused and not stopped, so switching it on again carries on with the same
    // piece.
    if (toggle(musicSwitch, stored::musicOn))
        stage().audio().resumeMusic();
    else
        stage().audio().pauseMusic();
}

void SettingsPopup::toggleEffects()
{
    const bool on = toggle(soundSwitch, stored::effectsOn);
    if (on)
        CallSound(clickSound);
    // The volume changes last. On switching off, the click inside toggle has therefore already
    // started at full volume.
    setEffectsAudible(on);
}

} // namespace clinic
