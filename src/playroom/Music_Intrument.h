#pragma once

#include "playroom/instruments/Instrument.h"
#include "shell/Scene.h"

#include <map>

namespace clinic {

/// Free play, with the phone on its side, on the instrument that `Music_Index` names.
class Music_Intrument : public Scene {
public:
    Music_Intrument();

private:
    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void backKeyReleased() override;

    void Music_1_Call();
    void Music_2_Call();
    void Music_3_Call();
    void Music_4_Call();
    void Music_5_Call();
    void Music_6_Call();
    void Music_8_Call();
    void showChosenInstrument();

    /// It is turned, so its width follows the window's height.
    Sprite& background =
        add(stretched("Music_Instrument_bg_4.png").scaled({layoutScaleY, layoutScaleX}).rotated(90).tagged(0));
    Sprite& backButton = add(placed("Level_Screen_back_btn.png", {580, 1076}).rotated(90).z(100));
    /// Never seen: it turns and scales the instruments and their dancers.
    Sprite& bandstand = add(placed("Music_Instrument_phone.png", {250, 565}, 1.125f).rotated(90).opacity(0));

    /// By `Music_Index`. Those that stay hidden cost little, as a picture is decoded only when it is first drawn.
    std::map<int, std::unique_ptr<Instrument>> instruments;
    /// Null if `Music_Index` names none.
    Instrument* chosen = nullptr;
};

} // namespace clinic
