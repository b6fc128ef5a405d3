/*
 * Builds the banjo from its tables and gives it two kinds of touch. The strings are the base
 * class's keys and answer taps and slides, while the tone buttons are kept apart and answer only a
 * tap. `tap` tries the buttons and then hands the point to `slide`, which plucks at most one armed
 * string and comes back through `showPlayed` for the notes and the bend.
 */
#include "playroom/instruments/Banjo.h"

#include "shell/Sounds.h"

#include <array>

namespace clinic {

namespace {

constexpr DancerPlan panda{"charcater_6_", 15, {870, 145}, 1.15f};

constexpr std::array buttonPlans{
    KeyPlan{{340, 212}, "Tools_Tone_Key_4.mp3", "Music_Instrument_button.png", "Music_Instrument_button_off.png"},
    KeyPlan{{407, 231}, "Tools_Tone_Key_5.mp3", "Music_Instrument_button.png", "Music_Instrument_button_off.png"},
    KeyPlan{{472, 253}, "Tools_Tone_Key_6.mp3", "Music_Instrument_button.png", "Music_Instrument_button_off.png"},
};

struct StringPlan {
    Vec2 place;
    float tilt;
    const char* sound;
};

constexpr std::array stringPlans{
    StringPlan{{168, 208}, 4.5f, "Music_8_Key_1.mp3"}, // the top string
    StringPlan{{174, 186}, 0, "Music_8_Key_2.mp3"},
    StringPlan{{179, 165}, -2, "Music_8_Key_3.mp3"},
    StringPlan{{184, 146}, -4, "Music_8_Key_4.mp3"},
    StringPlan{{191, 123}, -7.5f, "Music_8_Key_4.mp3"}, // shares the sound of the one above
};

} // namespace

Banjo::Banjo(Node& bandstand)
    : Instrument(bandstand, {panda}, sprite("Music_Instrument_instrument_6.png").at(400, 240).scaled(1.135f))
{
    root.add(sprite(root.picture()).at(370, 193));
    toneButtons.add(root, buttonPlans);
    for (const auto& [place, tilt, note] : stringPlans)
        keys.add({place, note, "Music_Instrument_stick_normal.png", "Music_Instrument_stick_bend.png"})
            .setRotation(tilt);
}

void Banjo::tap(Vec2 point)
{
    for (const auto& button : toneButtons.all())
        if (button.sprite.isUnder(point))
            pressToneButton(button);
    // The boxes of the tilted strings overlap, so a tap too plucks only the first.
    slide(point);
}

void Banjo::pressToneButton(const Key& button)
{
    // A tone button is not among `keys`, so `soundKey` is never called for it, and the dancers and
    // the sound are started here.
    dancers.Character_Animation_Call();
    // Has to come before the button's own sound, which it would otherwise cut off as well.
    stopAllEffects();
    CallSound(button.plan.sound);
    toneButtons.toggle(button);
}

void Banjo::showPlayed(const Key& string)
{
    CallPartical_Music_8(string.plan.place);
    string.showPressedFor(0.15f);
}

void Banjo::CallPartical_Music_8(Vec2 point)
{
    throwParticles(point, "Music_Notes.plist", 0.725f, 0.35f);
}

} // namespace clinic
