#pragma once

#include "dental/DentalScene.h"
#include "dental/dentist/Cavities.h"
#include "dental/dentist/DustSpecks.h"
#include "dental/dentist/InstructionPanel.h"
#include "dental/dentist/Pimples.h"
#include "dental/dentist/Pliers.h"
#include "dental/dentist/Syringe.h"
#include "shell/LoadingOverlay.h"

namespace clinic {

/// The first dental scene, in five tasks: inject the pimples, replace the black tooth, drill the cavities, fill them,
/// and pick the food from between the teeth. PlayScreen_Dentist.cpp leads from task to task, and dentist/Touches.cpp
/// answers the finger.
class PlayScreen_Dentist : public DentalScene {
public:
    /// In the order in which they come.
    enum class Step {
        Loading = 0,
        TakeSyringe = 50,
        Inject = 4,
        Injected = 101,
        TakePliers = 8,
        PullTooth = 9,
        ToothPulled = 10,
        SetTooth = 11,
        ToothSet = 12,
        PliersLeaving = 13,
        TakeDrill = 15,
        Drill = 16,
        Drilled = 17,
        TakeSpatula = 18,
        Fill = 19,
        Filled = 20,
        SpatulaLeaving = 21,
        TakeHandTool = 200,
        PickDust = 201,
        Done = 202,
    };

    PlayScreen_Dentist();

    Step currentStep() const { return step; }
    /// What the tool's tip should go to next, or null if this step has no drag or nothing is left.
    const Sprite* nextTarget() const;

private:
    static constexpr float drillScale = 0.7f;

    const BlackTooth& Show_Black_Teeth();
    void Hide_Call_Loading();

    void Injection_Call_Enter();
    void Pakkad_Call_Enter();
    void carryBlackToothOff();
    void bringCleanTooth();
    void Drill_Call_Enter();
    void bringSpatula();
    void LoadRemove_Dust_Call();
    /// Shuts touch out until the tool has arrived.
    void slideIn(Sprite& tool, Vec2 from, Vec2 to, float seconds = 1.25f);

    void Injection_Call_Process(Sprite& pimple);
    void finishInjections();
    void DustRemoverRest_Call();
    void Complete_Task() override;
    void Hand_Move_Call() override;
    Action restEyes();

    void TouchOnSprite() override;
    void pickUp(Sprite& tool);
    void startDrill();
    void touchEnded(const Touch& touch) override;

    void dragTool() override;
    void dragSyringe();
    void dragPliers();
    void dragDrill();
    void dragSpatula();
    void dragHandTool();
    void celebrateAt(Vec2 point);

    Step step = Step::Loading;

    SkipButton skipButton = SkipButton::still(*this, "Skip_button_1.png", {80, 965});
    LoadingOverlay loadingOverlay{*this, LoadingOverlay::Style::Squeezing};

    Sprite& handTool = head.add(sprite("hand_tool_pink.png").at(toolParking).tagged(armedTag).z(toolZ));
    DustSpecks specks{head, handTool};
    Pimples pimples{head};
    Cavities cavities{head};
    Syringe syringe{head, toolZ};
    Pliers pliers{face, Show_Black_Teeth(), toolParking, toolZ};
    Sprite& drill =
        head.add(sprite("drill_tool_New.png").at(1200, -200).anchored(0.5f, 1).scaled(drillScale).rotated(90).z(toolZ));
    Sprite& spatula = head.add(sprite("Dentist_paleta_New.png").at(toolParking).rotated(90).z(DentalFace::onTableZ));
    InstructionPanel instructions{head, toolZ};

    SoundLoop drillLoop;
    SoundLoop fillingLoop;
};

} // namespace clinic
