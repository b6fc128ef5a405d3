#pragma once

#include "playroom/toys/Doll.h"
#include "playroom/toys/RequestPopup.h"
#include "playroom/toys/ToyBox.h"
#include "shell/ExitPopup.h"
#include "shell/LoadingOverlay.h"
#include "shell/Scene.h"

#include <map>
#include <optional>

namespace clinic {

/// The toy room, the reward at the end of the road. The doll asks for each of five toys in turn: three play on the
/// floor, and the colouring book and the piano open scenes of their own.
class LastScreen : public Scene {
public:
    LastScreen();

private:
    /// The room keeps its proportions, in the middle of the window's width.
    Vec2 GetPositionMinAllSet(Vec2 designPoint) const { return undistorted(designPoint, designCentre.x); }
    Draft<Sprite> inRoom(const std::string& picture, Vec2 designPoint, float factor = 1) const;
    std::map<Toy, ToyBox> addBoxes();
    void CallMainMenu() { loadingOverlay.hide(); }

    void TouchOnSprite() override;
    void backKeyReleased() override;
    std::optional<Toy> tappedToy() const;

    void Call_Random_Toy();
    void refuse(Toy toy);
    void serve(Toy toy);
    void driveCar();
    void flyHelicopter();
    void bounceBall();
    void Car_SP_Call() { car.setTag(toyTag::ready); }
    void Helicopter_SP_Call() { helicopter.setTag(toyTag::ready); }
    void Ball_SP_Call() { ball.setTag(toyTag::ready); }

    /// The doll laughs and waves, and then rests again.
    void CallMethod_1();
    void CallMethod() { doll.rest(); }

    static constexpr int toyZ = 100;
    static constexpr Vec2 helicopterPlace{90, 460};
    static constexpr Vec2 carPlace{100, 210};

    Sprite& background = add(stretched("Last_Screen_playarea_BG.png"));
    Sprite& moreGamesButton = add(placed("Level_Screen_more_button_2.png", {570, 1066}).z(1));
    Sprite& mat = add(inRoom("Last_Screen_mat.png", {300, 330}));
    Sprite& helicopter = add(inRoom("Helicopter.png", helicopterPlace, 0.85f).z(toyZ).tagged(toyTag::ready));
    Doll doll{add(inRoom("Clouth_Last.png", {300, 500}, 0.85f))};
    RequestPopup requestPopup{add(inRoom("Last_Screen_popup.png", {375, 700}).anchored(0, 0))};
    Sprite& backButton = addBackButton();
    std::map<Toy, ToyBox> boxes = addBoxes();
    Sprite& ball = add(inRoom("Last_Screen_Ball.png", {300, 325}).z(toyZ).tagged(toyTag::ready));
    Sprite& car = add(inRoom("Last_Screen_car.png", carPlace).z(toyZ).tagged(toyTag::ready));
    LoadingOverlay loadingOverlay{*this, LoadingOverlay::Style::Pulsing};
    ExitPopup exitPopup;
};

} // namespace clinic
