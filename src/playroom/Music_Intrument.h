#pragma once

#include "playroom/instruments/Instrument.h"
#include "shell/Scene.h"

namespace clinic {

/// Free play, with the phone on its side, on the instrument that `Music_Index` names. Only that one is built.
class Music_Intrument : public Scene {
public:
    Music_Intrument();

private:
    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void backKeyReleased() override;

    void buildChosenInstrument();
    void Music_1_Call();
    void Music_2_Call();
    void Music_3_Call();
    void Music_4_Call();
    void Music_5_Call();
    void Music_6_Call();
    void Music_8_Call();

    /// Adds the backdrop, and returns the unseen stage that turns and scales an instrument and its dancers.
    Node& setStage(const std::string& backdrop, Vec2 designPoint, float scale);

    Sprite& backButton = add(placed("Level_Screen_back_btn.png", {580, 1076}).rotated(90).z(100));
    /// Null if `Music_Index` names none.
    std::unique_ptr<Instrument> instrument;
};

} // namespace clinic
