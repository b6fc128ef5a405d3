/*
 * Moves the laser with the finger and, while it is over the ear, wears the dark patch away move by
 * move. take() reveals the overlay with its lamps and hum, each burn() then switches the light and
 * fades the patch, and leave() stops those loops before the tool slides off. The blinking runs on
 * the light's opacity from the start, so switching shows or hides the sprite instead.
 */
#include "rooms/ear/Laser.h"

#include <array>

namespace clinic {

namespace {

constexpr auto heldPicture = "Ear_Screen_lasere_tool_1.png";
constexpr auto lightPicture = "Ear_Screen_lasere_tool_light1.png";

constexpr int fadePerMove = 2;
constexpr int goneAtOpacity = 19;

struct Shrink {
    int atOpacity;
    float factor;
};

constexpr std::array shrinks{Shrink{100, 0.6f}, Shrink{76, 0.5f}, Shrink{52, 0.4f}};

} // namespace

Laser::Laser(TreatmentRoom& room, Ear& ear, HandHint& hint)
    : EarTool(room, ear, {.onTray = "EarScreen_Tool_1.png", .held = heldPicture}), hint(hint),
      light(body.add(sprite(lightPicture).at(-40, 520).tagged(armedTag).opacity(0).hidden())),
      overlay(body.add(sprite(heldPicture).at(108, 274).opacity(0)))
{
    light.run(forever(
        animate({lightPicture, "Ear_Screen_lasere_tool_light2.png", "Ear_Screen_lasere_tool_light3.png"}, 0.1f)));
    light.run(forever(fadeIn(0.01f), delay(0.5f), fadeOut(0.01f), delay(0.5f)));
}

void Laser::take()
{
    EarTool::take();
    overlay.setOpacity(fullOpacity);
    overlay.run(forever(animate({"Ear_Screen_lasere_tool_2.png", "Ear_Screen_lasere_tool_3.png", heldPicture}, 0.15f)));
    overlay.run(forever(sound("Laser_Sound.wav"), delay(1.65f)));
}

bool Laser::burn(Vec2 finger)
{
    follow(finger, {-80, -150});
    const bool overEar = ear.reach(finger, {-205, 55});
    switchLight(overEar);
    if (!overEar)
        return false;

    hint.dismiss();
    Sprite& patch = ear.darkPatch;
    patch.setOpacity(patch.opacity() - fadePerMove);
    for (const auto& [atOpacity, factor] : shrinks)
        if (patch.opacity() == atOpacity)
            patch.run(scaleTo(0.55f, patch.scale() * factor));
    if (patch.opacity() > goneAtOpacity)
        return false;

    patch.setOpacity(0);
    room.RandomSound();
    room.sparkle({335, 675});
    return true;
}

void Laser::switchLight(bool on)
{
    light.setTag(on ? unarmedTag : armedTag);
    light.setVisible(on);
}

void Laser::leave(const Action& then)
{
    // Has to come before the slide, which a later stop would end too.
    for (Sprite* part : {&overlay, &body, &light})
        part->stopActions();
    // The blinking may have been stopped while the light was lit.
    light.setOpacity(0);
    light.hide();
    body.run(sequence(moveTo(slideSeconds, body.position() + Vec2{500, 0}), hide(), then));
}

} // namespace clinic
