/*
 * Builds a skip button in one of two forms and answers whether a touch hit it. The sprite belongs
 * to the scene and copies of the button share it, so none may outlive the scene. The sound's name
 * is kept as a bare pointer and must outlive the button too.
 */
#include "shell/SkipButton.h"

#include "shell/Scene.h"

namespace clinic {

namespace {

constexpr float restScale = 0.65f;
constexpr float pulseScale = 0.55f;

} // namespace

SkipButton::SkipButton(Scene& scene, const std::string& picture, Vec2 designPoint, const char* pressSound)
    : button(scene.add(scene.placed(picture, designPoint, restScale).z(1000))), pressSound(pressSound)
{
}

SkipButton SkipButton::pulsing(Scene& scene)
{
    const SkipButton skip(scene, "Skip_button_1.png", {580, 1006}, cue::taken);
    const auto pulse =
        sequence(scaleTo(0.25f, pulseScale * scene.uniformScale), scaleTo(0.25f, restScale * scene.uniformScale));
    // Two pulses of half a second and a rest of 2.5 make a round of 3.5 seconds.
    skip.button.run(forever(pulse, pulse, delay(2.5f)));
    return skip;
}

SkipButton SkipButton::still(Scene& scene, const std::string& picture, Vec2 designPoint)
{
    return {scene, picture, designPoint, "next.mp3"};
}

bool SkipButton::press(Vec2 point) const
{
    const bool pressed = button.isUnder(point);
    if (pressed)
        CallSound(pressSound);
    return pressed;
}

} // namespace clinic
