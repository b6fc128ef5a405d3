/*
 * Builds a keyboard with three icons above it and sorts taps between the two. A tap is offered to
 * the icons first and goes on to `Instrument` only when none of them is under the finger. A played
 * key is shown by `showPlayed`, with particles and fresh key pictures. An icon goes through
 * `pressToneIcon`, which picks the sound from the icon's state before `ToneButtons` changes it.
 */
#include "playroom/instruments/Piano.h"

#include "shell/Sounds.h"

#include <array>

namespace clinic {

namespace {

constexpr DancerPlan mouse{"charcater1_", 13, {865, 435}, 0.75f};
constexpr DancerPlan piglet{"charcater2_", 10, {175, 415}, 0.75f};

struct ColourKey {
    float x;
    const char* sound;
    const char* picture;
    const char* pressedPicture;
};

constexpr float keyRowY = 185;
constexpr auto colourKeys = std::to_array<ColourKey>({
    {112, "Music_5_Key_1.mp3", "Music_Instrument_switch_blue_on.png", "Music_Instrument_switch_blue_off.png"},
    {220, "Music_5_Key_2.mp3", "Music_Instrument_switch_green_on.png", "Music_Instrument_switch_green_off.png"},
    {328, "Music_5_Key_3.mp3", "Music_Instrument_switch_orange_on.png", "Music_Instrument_switch_orange_off.png"},
    {436, "Music_5_Key_4.mp3", "Music_Instrument_switch_pink_on.png", "Music_Instrument_switch_pink_off.png"},
    {544, "Music_5_Key_5.mp3", "Music_Instrument_switch_purple_on.png", "Music_Instrument_switch_purple_off.png"},
    {652, "Music_5_Key_6.mp3", "Music_Instrument_switch_red_on.png", "Music_Instrument_switch_red_off.png"},
    {760, "Music_5_Key_7.mp3", "Music_Instrument_switch_skyblue_on.png", "Music_Instrument_switch_skyblue_off.png"},
    {868, "Music_5_Key_8.mp3", "Music_Instrument_switch_yellow_on.png", "Music_Instrument_switch_yellow_off.png"},
});

// The position in this list is the index that `hushIcon` is compared with: 2 is the icon at {150,
// 345}. Reordering the list means changing `hushIcon` too.
constexpr std::array iconPlans{
    KeyPlan{{862, 335},
            "Tools_Tone_Key_1.mp3",
            "Music_Instrument_piano_music_icon_2.png",
            "Music_Instrument_piano_music_icon_2_press.png"},
    KeyPlan{{768, 345},
            "Tools_Tone_Key_6.mp3",
            "Music_Instrument_piano_music_icon_1.png",
            "Music_Instrument_piano_music_icon_1_press.png"},
    KeyPlan{{150, 345},
            "Tools_Tone_Key_2.mp3",
            "Music_Instrument_piano_music_icon_3.png",
            "Music_Instrument_piano_music_icon_3_press.png"},
};
/// This icon hushes everything as it goes down, and plays its tune only as it comes up again.
constexpr std::size_t hushIcon = 2;

constexpr Vec2 lidCentre{505, 360};

} // namespace

Piano::Piano(Node& bandstand)
    : Instrument(bandstand, {mouse, piglet}, sprite("Music_Instrument_piano_instrument_back.png").at(515, 175))
{
    // The keys share one height, so the table holds only x. The first lands at {112, 185}, and
    // each next one 108 further along.
    for (const auto& [x, note, picture, pressedPicture] : colourKeys)
        keys.add({{x, keyRowY}, note, picture, pressedPicture});
    root.add(sprite("Music_Instrument_piano_instrument_front.png").at(496, 216));
    toneIcons.add(root, iconPlans);
}

void Piano::tap(Vec2 point)
{
    for (const auto& icon : toneIcons.all()) {
        if (icon.sprite.isUnder(point)) {
            pressToneIcon(icon);
            // Returning here keeps a tap on an icon from also reaching the keys beneath it.
            return;
        }
    }
    Instrument::tap(point);
}

void Piano::lift(Vec2 /*point*/)
{
    comeToRest();
    // Redrawn after `comeToRest`, so that the pictures show the state it leaves behind.
    keys.showWhichAreDown();
}

void Piano::pressToneIcon(const Key& icon)
{
    dancers.Character_Animation_Call();
    // Icons 0 and 1 cut off whatever sounds and play on each tap, whether they light up or go out.
    // Icon 2, found unlit, only silences; found lit, it plays without stopping anything.
    if (icon.index != hushIcon) {
        stopAllEffects();
        CallSound(icon.plan.sound);
    } else if (ToneButtons::isLit(icon)) {
        CallSound(icon.plan.sound);
    } else {
        stopAllEffects();
    }
    // This comes last, because the choice above needs the state that the tap found.
    toneIcons.toggle(icon);
}

void Piano::showPlayed(const Key& key)
{
    CallPartical_Music_5(key.plan.place);
    keys.showWhichAreDown();
}

void Piano::CallPartical_Music_5(Vec2 keyPlace)
{
    throwParticles(keyPlace, "correct_shape8.plist", 0.5f, 0.7f);
    // The second burst rises from the same spot on the lid, whichever key was played.
    throwParticles(lidCentre, "Music_Notes.plist", 1, 0.5f);
}

} // namespace clinic
