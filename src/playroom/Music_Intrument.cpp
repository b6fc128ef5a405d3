/*
 * Builds all seven instruments on one hidden bandstand, then places and shows only the one that
 * `Music_Index` names. The bandstand's position and scale, and the backdrop, come from a table
 * searched by the same number. From then on the scene passes each touch to the chosen instrument
 * as a tap, a slide or a lift, and does nothing with it if none was chosen. The back button and
 * the back key both lead to the level screen.
 */
#include "playroom/Music_Intrument.h"

#include "engine/Stage.h"
#include "playroom/instruments/Banjo.h"
#include "playroom/instruments/DrumKit.h"
#include "playroom/instruments/Keyboard.h"
#include "playroom/instruments/Piano.h"
#include "playroom/instruments/Pipes.h"
#include "playroom/instruments/Saxophone.h"
#include "playroom/instruments/Xylophone.h"
#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"
#include "shell/SharedState.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

/// Where the bandstand goes for an instrument, and what lies behind it.
struct Staging {
    // Matches both `Music_Index` and the key in `instruments`.
    int instrument;
    Vec2 place;
    float scale;
    const char* backdrop;
};

// The numbers skip 7. A row added here needs an instrument under the same key, or the lookup with
// `at` throws when it is chosen.
constexpr std::array stagings{
    Staging{1, {355, 565}, 1.125f, "Music_Instrument_bg_3.png"},        // keyboard
    Staging{2, {325, 565}, 1.125f, "Music_Instrument_bg_2.png"},        // pipes
    Staging{3, {325, 565}, 1.125f, "Music_Instrument_bg_5.png"},        // saxophone
    Staging{4, {325, 565}, 1.125f, "Music_Instrument_zylophonebg.png"}, // xylophone
    Staging{5, {320, 565}, 1.08f, "Music_Instrument_bg_4.png"},         // piano
    Staging{6, {290, 565}, 1.13f, "Music_Instrument_bg_6.png"},         // drum kit
    Staging{8, {325, 565}, 1.125f, "Music_Instrument_bg_3.png"},        // banjo
};

} // namespace

Music_Intrument::Music_Intrument() : Scene("Music_Intrument")
{
    Music_1_Call();
    Music_2_Call();
    Music_3_Call();
    Music_4_Call();
    Music_5_Call();
    Music_6_Call();
    Music_8_Call();
    // Has to follow the calls above, which fill the map it looks in.
    showChosenInstrument();

    // Nothing in this class resumes the music.
    stage().audio().pauseMusic();
    InterfaceJNI::BannerHide();
    InterfaceJNI::IntertialCall();
}

void Music_Intrument::Music_1_Call()
{
    // The keyboard, the saxophone and the drum kit are given the scene as well; the other four get
    // only the bandstand.
    instruments[1] = std::make_unique<Keyboard>(*this, bandstand);
}

void Music_Intrument::Music_2_Call()
{
    instruments[2] = std::make_unique<Pipes>(bandstand);
}

void Music_Intrument::Music_3_Call()
{
    instruments[3] = std::make_unique<Saxophone>(*this, bandstand);
}

void Music_Intrument::Music_4_Call()
{
    instruments[4] = std::make_unique<Xylophone>(bandstand);
}

void Music_Intrument::Music_5_Call()
{
    instruments[5] = std::make_unique<Piano>(bandstand);
}

void Music_Intrument::Music_6_Call()
{
    instruments[6] = std::make_unique<DrumKit>(*this, bandstand);
}

void Music_Intrument::Music_8_Call()
{
    instruments[8] = std::make_unique<Banjo>(bandstand);
}

void Music_Intrument::showChosenInstrument()
{
    const auto staging = std::ranges::find(stagings, Music_Index, &Staging::instrument);
    // With an index of 7, for example, no instrument is shown, `chosen` stays null and the first
    // backdrop remains.
    if (staging == stagings.end())
        return;
    bandstand.setPosition(GetPositionMin(staging->place));
    // Index 5 gives 1.08 times the uniform scale, in place of the 1.125 that the bandstand was
    // created with.
    bandstand.setScale(staging->scale * uniformScale);
    background.setPicture(staging->backdrop);
    // Only borrowed: the map owns the instrument and is not changed after the constructor.
    chosen = instruments.at(Music_Index).get();
    chosen->show();
}

void Music_Intrument::TouchOnSprite()
{
    if (tapped(backButton)) {
        stopAllEffects();
        CallSound(cue::back);
        SceneManager::OnMusic_Intrument_LevelScreen();
    }
    // Reached after a tap on the back button too, as that branch does not return.
    if (chosen)
        chosen->tap(touchPoint);
}

void Music_Intrument::touchMoved(const Touch& touch)
{
    if (chosen)
        chosen->slide(touch.point);
}

void Music_Intrument::touchEnded(const Touch& touch)
{
    if (chosen)
        chosen->lift(touch.point);
}

void Music_Intrument::backKeyReleased()
{
    // Leaves without the cue, and without stopping the effects as the button does.
    SceneManager::OnMusic_Intrument_LevelScreen();
}

} // namespace clinic
