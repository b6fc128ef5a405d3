#pragma once

#include "rooms/TreatmentRoom.h"
#include "rooms/ear/DropBottle.h"
#include "rooms/ear/Ear.h"
#include "rooms/ear/GermCatcher.h"
#include "rooms/ear/GermMaze.h"
#include "rooms/ear/Laser.h"
#include "rooms/ear/RotatePrompt.h"
#include "rooms/ear/Shower.h"
#include "rooms/ear/WirePuzzle.h"
#include "shell/HandHint.h"

namespace clinic {

/// The ear room: a laser, a shower, two games inside the ear and some drops, then back to the examination.
class EarScreen : public TreatmentRoom {
public:
    enum class Step {
        LaserDue = 2,
        TakeLaser = 3,
        BurnPatch = 4,
        ShowerDue = 5,
        TakeShower = 6,
        WashDirt = 7,
        CatcherDue = 8,
        TakeCatcher = 9,
        CarryCatcher = 10,
        Maze = 11,
        MazeOver = 17,
        TapEar = 18,
        Wires = 19,
        BottleDue = 20,
        TakeBottle = 21,
        CarryBottle = 22,
        Dripping = 23,
        Cheering = 24,
        Done = 25,
    };

    EarScreen();

    Step currentStep() const { return step; }

private:
    /// Moves on from a step that is over: mostly by bringing in the next tool.
    void Load_Tools_Call();
    Action nextTool();
    void bringIn(EarTool& tool, Vec2 from, Step taking);

    void HandMoveCall();
    void hintFrom(const EarTool& tool);

    void touchBegan(const Touch& touch) override;
    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void takeIfTapped(EarTool& tool, Step holding);

    GermMaze::Events mazeEvents();
    void openMaze();
    void Alert_JumsKill_Process();
    void skipMaze();
    void openWires();
    void finishWires();
    /// Leaves the finished board up for that long, then goes on.
    void closeBoard(Sprite& board, float seconds, const Action& then);

    Step step = Step::LaserDue;

    Sprite& background = add(stretched("EarScreen_bg.png"));
    Sprite& boardBackdrop = add(stretched("BlackBG.png").opacity(200).hidden().z(100));
    Ear ear{*this};
    HandHint hint{addHand()};
    Sprite& bottomPanel = add(compressed("EarScreen_bottom_panel.png", {320, 170}).scaled(layoutScale()));
    Laser laser{*this, ear, hint};
    Shower shower{*this, ear, hint, [this] { Load_Tools_Call(); }};
    GermCatcher catcher{*this, ear};
    DropBottle bottle{*this, ear};
    RotatePrompt prompt{*this, [this] { HandMoveCall(); }};
    GermMaze maze{*this, ear, hint, mazeEvents()};
    WirePuzzle wires{*this, hint, [this] { finishWires(); }};
};

} // namespace clinic
