#pragma once

#include "arrival/drive/Overpasses.h"
#include "arrival/drive/Road.h"
#include "arrival/drive/SteeringArrows.h"
#include "arrival/drive/Traffic.h"
#include "engine/Label.h"
#include "shell/SkipButton.h"

namespace clinic {

/// The drive to the clinic. It cannot be lost and always takes the same time: a bump only costs a moment's steering.
class AmbulanceRacing : public Scene {
public:
    AmbulanceRacing();

private:
    /// The countdown label's tag. In between, it is the number that shows.
    enum Count { BeforeThree = 4, Go = 0 };
    /// The progress icon's tag.
    enum Journey { UnderWay = 1, FinishInSight = 2 };

    void TouchOnSprite() override;
    void touchEnded(const Touch& touch) override;

    void addLights();
    void Start_Text_Change();
    void flashCount(const std::string& text, Callback then);
    void pullAway();
    void Start_Call();

    void Resume_Method();
    void Car_Moving_Method();
    void steer();
    void bump();

    void dropFinishLine();
    void StopAllAction_Method();
    static void Call_NextScreen();

    Road road{*this};
    Sprite& finishLine = add(stretched("AmbulanceRace_start-and-end-point.png", {320, 225}));
    Traffic traffic{*this};
    Sprite& ambulance = add(placed("AmbulanceRace_car_0.png", {320, 100}).z(101));
    SkipButton skipButton = SkipButton::pulsing(*this);
    SteeringArrows arrows{*this};
    Sprite& progressBar = add(stretched("AmbulanceRace_progress_bar.png", {320, 1107}).z(1010));
    Sprite& progressIcon = progressBar.add(sprite("AmbulanceRace_car_0.png").at(40, 30).scaled(0.375f).rotated(90));
    Overpasses overpasses{*this, progressIcon};
    /// It also carries the siren and the horn, which end with its actions.
    Label& countdownLabel =
        add(make<Label>("3", gameFont, 200).at(GetPositionMin(designCentre)).tagged(BeforeThree).hidden().z(10001));
};

} // namespace clinic
