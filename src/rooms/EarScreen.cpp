/*
 * Runs the ear treatment as a state machine: `step` decides what a touch, a hint or a finished
 * action leads to. `Load_Tools_Call` slides a tool in, a tap takes it, and dragging does its work;
 * when the tool leaves, `nextTool` comes back to `Load_Tools_Call`. The catcher and the tap on the
 * ear open the maze and the wires instead, and the callbacks of those boards carry the flow on.
 * The step that a delayed callback will read must be set before the action carrying it is started.
 */
#include "rooms/EarScreen.h"

#include "shell/SceneManager.h"
#include "shell/SharedState.h"

namespace clinic {

namespace {

/// Turns the hand with the boards, which are played with the device on its side.
constexpr float sideways = 90;

} // namespace

EarScreen::EarScreen() : TreatmentRoom("EarScreen")
{
    requestAdvertisements();
    Load_Tools_Call();
}

void EarScreen::Load_Tools_Call()
{
    // Only steps that are waiting to be moved on have a case, so a call during any other step does
    // nothing.
    switch (step) {
    case Step::LaserDue:
        bringIn(laser, {750, 200}, Step::TakeLaser);
        break;
    case Step::ShowerDue:
        bringIn(shower, {-220, 200}, Step::TakeShower);
        break;
    // The shower's callback arrives here as well. Until the whole ear is washed the step stays as
    // it is, and washing goes on.
    case Step::WashDirt:
        if (ear.isWashed()) {
            stopAllEffects();
            step = Step::CatcherDue;
            shower.leave(nextTool());
        }
        break;
    case Step::CatcherDue:
        bringIn(catcher, {-220, 175}, Step::TakeCatcher);
        break;
    case Step::BottleDue:
        ear.zone.setPosition({305, 405});
        bringIn(bottle, {850, 200}, Step::TakeBottle);
        break;
    case Step::Dripping:
        // Set before the delay, so that the same `nextTool` lands in the next case 2.5 seconds
        // later and leaves the room.
        step = Step::Cheering;
        CallSound("TaskComplete1.mp3");
        CallPartical(GetPositionMinCompress({320, 705}), cue::finale);
        run(sequence(delay(2.5f), nextTool()));
        break;
    case Step::Cheering:
        step = Step::Done;
        ToolIndex_Main = resume::afterEar;
        SceneManager::OnPlayScreen();
        break;
    default:
        break;
    }
}

Action EarScreen::nextTool()
{
    return call([this] { Load_Tools_Call(); });
}

void EarScreen::bringIn(EarTool& tool, Vec2 from, Step taking)
{
    step = taking;
    // The hint waits for the slide to end, because `hintFrom` reads the tool's position at that
    // moment.
    tool.slideIn(from, call([this] { HandMoveCall(); }));
}

void EarScreen::HandMoveCall()
{
    const auto at = [this](float x, float y) { return GetPositionMinCompress({x, y}); };
    switch (step) {
    case Step::TakeLaser:
        hintFrom(laser);
        break;
    case Step::TakeShower:
        hintFrom(shower);
        break;
    case Step::TakeCatcher:
        hintFrom(catcher);
        break;
    case Step::Maze:
        hint.sprite().setRotation(sideways);
        hint.travel(at(255, 205), {{0.95f, at(265, 500)}, {0.65f, at(85, 560)}, {0.01f, at(265, 185)}});
        break;
    // More than a hint: this is what lets the ear be tapped. The step stays `MazeOver` until the
    // maze is out of the way and this call comes.
    case Step::MazeOver:
        step = Step::TapEar;
        ear.narrowZoneToOpening();
        hint.sprite().setRotation(0);
        hint.bob(at(380, 670), at(440, 670), 0.4f);
        break;
    case Step::Wires:
        hint.sprite().setRotation(sideways);
        hint.bob(at(415, 802), at(415, 555), 0.6f);
        break;
    case Step::TakeBottle:
        hintFrom(bottle);
        break;
    default:
        break;
    }
}

void EarScreen::hintFrom(const EarTool& tool)
{
    hint.sprite().setRotation(0);
    hint.bob(tool.body.position() + Vec2{60, 40}, ear.face.position(), 1);
}

void EarScreen::touchBegan(const Touch& touch)
{
    TreatmentRoom::touchBegan(touch);
    // Presses go by which board is visible, not by the step. A won maze stays up for 1.5 seconds
    // with the step already at `MazeOver`, and still gets presses and lifts, though no more drags.
    if (maze.board.visible())
        maze.press(touch.point);
    else if (wires.board.visible())
        wires.press(touch.point);
}

void EarScreen::TouchOnSprite()
{
    switch (step) {
    case Step::TakeLaser:
        takeIfTapped(laser, Step::BurnPatch);
        break;
    case Step::TakeShower:
        takeIfTapped(shower, Step::WashDirt);
        break;
    case Step::TakeCatcher:
        takeIfTapped(catcher, Step::CarryCatcher);
        break;
    case Step::TakeBottle:
        takeIfTapped(bottle, Step::CarryBottle);
        break;
    case Step::Maze:
    case Step::Wires:
        prompt.tap(touchPoint);
        break;
    case Step::TapEar:
        if (tapped(ear.zone))
            openWires();
        break;
    default:
        break;
    }
}

void EarScreen::takeIfTapped(EarTool& tool, Step holding)
{
    if (!tapped(tool.body))
        return;
    // Leaving the Take step keeps a second tap from taking the tool again.
    step = holding;
    CallSound(cue::taken);
    tool.take();
}

void EarScreen::touchMoved(const Touch& touch)
{
    switch (step) {
    case Step::BurnPatch:
        if (laser.burn(touch.point)) {
            // With the step changed, further moves of the same finger no longer reach the laser,
            // so it is sent away only once.
            step = Step::ShowerDue;
            laser.leave(nextTool());
        }
        break;
    case Step::WashDirt:
        shower.wash(touch.point);
        break;
    case Step::CarryCatcher:
        if (catcher.carry(touch.point))
            openMaze();
        break;
    case Step::Maze:
        // The ball cannot be dragged while the prompt still covers the start of the game.
        if (!prompt.isOpen())
            maze.drag(touch.point);
        break;
    case Step::Wires:
        wires.drag(touch.point);
        break;
    case Step::CarryBottle:
        if (bottle.carry(touch.point)) {
            hint.dismiss();
            // Moves on from `CarryBottle` before the drops begin, so that `nextTool` finds
            // `Dripping` and starts the cheering.
            step = Step::Dripping;
            bottle.dripAndLeave(nextTool());
        }
        break;
    default:
        break;
    }
}

void EarScreen::touchEnded(const Touch& touch)
{
    if (maze.board.visible())
        maze.lift();
    else if (wires.board.visible())
        wires.lift(touch.point);
}

// Called while the room's members are still being initialised, so the handlers merely capture
// `this` and use the room when the maze calls them.
GermMaze::Events EarScreen::mazeEvents()
{
    return {
        .ballReturned = [this] { HandMoveCall(); },
        .won = [this] { Alert_JumsKill_Process(); },
        .skipped = [this] { skipMaze(); },
    };
}

void EarScreen::openMaze()
{
    hint.dismiss();
    prompt.open();
    step = Step::Maze;
    maze.board.show();
    boardBackdrop.show();
    catcher.putAway();
}

void EarScreen::Alert_JumsKill_Process()
{
    step = Step::MazeOver;
    RandomSound();
    // After the pause `HandMoveCall` finds `MazeOver` and goes on to `TapEar`.
    closeBoard(maze.board, 1.5f, call([this] { HandMoveCall(); }));
}

void EarScreen::skipMaze()
{
    maze.board.hide();
    boardBackdrop.hide();
    // Takes the same way on as a win, but at once and without the sound.
    step = Step::MazeOver;
    HandMoveCall();
}

void EarScreen::openWires()
{
    hint.dismiss();
    prompt.open();
    step = Step::Wires;
    CallSound(cue::taken);
    boardBackdrop.show();
    wires.open();
}

void EarScreen::finishWires()
{
    // `nextTool` runs when the board has closed, and this step makes it bring in the bottle.
    step = Step::BottleDue;
    ear.jointLine.hide();
    RandomSound();
    closeBoard(wires.board, 1, nextTool());
}

void EarScreen::closeBoard(Sprite& board, float seconds, const Action& then)
{
    board.run(sequence(delay(seconds), hide()));
    // Both sequences wait equally long, so board and backdrop vanish together. `then` hangs on one
    // of them only, or it would run twice.
    boardBackdrop.run(sequence(delay(seconds), hide(), then));
}

} // namespace clinic
