#pragma once

#include "dental/DentalScene.h"
#include "dental/braces/BrokenTooth.h"
#include "engine/Label.h"
#include "shell/ExitPopup.h"
#include "shell/LoadingOverlay.h"

namespace clinic {

/// The second dental scene: mend the broken tooth, fit a brace to each row, and wait while they do their work.
class PlayScreen_Extra_Tools : public DentalScene {
public:
    enum class Step {
        TakePliers = 1,
        MendTooth = 2,
        ToothMended = 3,
        TakeLowerBrace = 4,
        FitLowerBrace = 5,
        LowerBraceFitted = 6,
        TakeUpperBrace = 7,
        FitUpperBrace = 8,
        UpperBraceFitted = 9,
        Waiting = 10,
        BracesOff = 11,
    };

    PlayScreen_Extra_Tools();

    void CallPartical(Vec2 point, const std::string& file) override;

    Step currentStep() const { return step; }
    const Sprite& toothToMend() const { return brokenTooth.sprite(); }

private:
    /// This scene opens uncovered, so all that is left to do on its first frame is to bring the pliers.
    void Hide_Call_Loading();
    /// Shows the waiting screen.
    void Loadding_Call();
    void Hand_Move_Call() override;
    void Complete_Task() override;
    void beginStep(Step next);
    void bringBrace(Sprite& brace);
    void takeBracesOff();

    void TouchOnSprite() override;
    void pickUp(Sprite& tool, Step use);

    void dragTool() override;
    void dragPliers();
    void dragLowerBrace();
    void dragUpperBrace();
    bool tipTouches(Row row) const;
    void fit(Sprite& brace, Vec2 point);
    /// The lower brace also turns the upper crooked tooth upright; the upper brace then moves it into line.
    void SetPosition_Call_Down();
    void SetPosition_Call_Up();

    Step step = Step::TakePliers;

    Sprite& backButton = addBackButton();
    SkipButton skipButton = SkipButton::still(*this, "Skip_button.png", {150, 975});

    Sprite& pliers = head.add(sprite("Dentist_pinzas_New.png").at(toolParking.x, 515).z(DentalFace::onTableZ));
    Sprite& lowerBrace = head.add(sprite("Dentist_abajo_New.png").at(toolParking).z(DentalFace::onTableZ));
    Sprite& upperBrace = head.add(sprite("Dentist_arriba_New.png").at(toolParking).z(DentalFace::onTableZ));
    BrokenTooth brokenTooth = BrokenTooth::Cut_Teeth_Call(face, pliers);

    LoadingOverlay waitingScreen{*this, LoadingOverlay::Style::Squeezing};
    Label& waitingLabel;
    ExitPopup exitPopup{*this};
};

} // namespace clinic
