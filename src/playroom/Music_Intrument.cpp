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

namespace clinic {

Music_Intrument::Music_Intrument() : Scene("Music_Intrument")
{
    buildChosenInstrument();
    stage().audio().pauseMusic();
    InterfaceJNI::BannerHide();
    InterfaceJNI::IntertialCall();
}

void Music_Intrument::buildChosenInstrument()
{
    switch (Music_Index) {
    case 1:
        return Music_1_Call();
    case 2:
        return Music_2_Call();
    case 3:
        return Music_3_Call();
    case 4:
        return Music_4_Call();
    case 5:
        return Music_5_Call();
    case 6:
        return Music_6_Call();
    case 8:
        return Music_8_Call();
    default:
        setStage("Music_Instrument_bg_4.png", {250, 565}, 1.125f);
    }
}

void Music_Intrument::Music_1_Call()
{
    instrument = std::make_unique<Keyboard>(*this, setStage("Music_Instrument_bg_3.png", {355, 565}, 1.125f));
}

void Music_Intrument::Music_2_Call()
{
    instrument = std::make_unique<Pipes>(setStage("Music_Instrument_bg_2.png", {325, 565}, 1.125f));
}

void Music_Intrument::Music_3_Call()
{
    instrument = std::make_unique<Saxophone>(*this, setStage("Music_Instrument_bg_5.png", {325, 565}, 1.125f));
}

void Music_Intrument::Music_4_Call()
{
    instrument = std::make_unique<Xylophone>(setStage("Music_Instrument_zylophonebg.png", {325, 565}, 1.125f));
}

void Music_Intrument::Music_5_Call()
{
    instrument = std::make_unique<Piano>(setStage("Music_Instrument_bg_4.png", {320, 565}, 1.08f));
}

void Music_Intrument::Music_6_Call()
{
    instrument = std::make_unique<DrumKit>(*this, setStage("Music_Instrument_bg_6.png", {290, 565}, 1.13f));
}

void Music_Intrument::Music_8_Call()
{
    instrument = std::make_unique<Banjo>(setStage("Music_Instrument_bg_3.png", {325, 565}, 1.125f));
}

Node& Music_Intrument::setStage(const std::string& backdrop, Vec2 designPoint, float scale)
{
    // The backdrop is turned, so its width follows the window's height.
    add(stretched(backdrop).scaled({layoutScaleY, layoutScaleX}).rotated(90).tagged(0));
    return add(placed("Music_Instrument_phone.png", designPoint, scale).rotated(90).opacity(0));
}

void Music_Intrument::TouchOnSprite()
{
    if (tapped(backButton)) {
        stopAllEffects();
        CallSound("MenuOpen.mp3");
        SceneManager::OnMusic_Intrument_LevelScreen();
    }
    if (instrument)
        instrument->tap(touchPoint);
}

void Music_Intrument::touchMoved(const Touch& touch)
{
    if (instrument)
        instrument->slide(touch.point);
}

void Music_Intrument::touchEnded(const Touch& touch)
{
    if (instrument)
        instrument->lift(touch.point);
}

void Music_Intrument::backKeyReleased()
{
    SceneManager::OnMusic_Intrument_LevelScreen();
}

} // namespace clinic
