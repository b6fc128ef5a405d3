/*
 * Runs the foot room as a chain of steps kept in the one field `step`. For a step that brings a
 * tool, Load_Tools_Call looks it up through wantedTool and slides it in, and HandMoveCall points
 * at it once it has arrived. When a treatment's closing action fires, Call_Compeleted reads `step`
 * to see what has just ended, and changeTools sets the next step, brings its tool and sends the
 * used ones off. Since each of these functions branches on `step`, it must be written before the
 * next one is called.
 */
#include "rooms/FootScreen.h"

#include "engine/Particles.h"
#include "shell/SceneManager.h"
#include "shell/SharedState.h"

#include <array>

namespace clinic {

namespace {

using enum FootScreen::Step;

// Where used tools go, in window points.
constexpr float leftExit = -350;
constexpr float rightExit = 850;

/// The ice cube's drips start one after another, so that they never fall in step.
struct Drip {
    float after;
    Vec2 from;
};

constexpr std::array drips{Drip{0, {50, 180}}, Drip{0.4f, {20, 150}}, Drip{0.9f, {80, 150}}};

} // namespace

FootScreen::FootScreen() : TreatmentRoom("FootScreen")
{
    // The emitters become children of the ice cube, so the drops travel with it wherever it is
    // moved.
    for (const Drip& drip : drips)
        iceCube.run(sequence(delay(drip.after), call([this, drip] { CallPartical_Ice(drip.from, "drops.plist"); })));
    requestAdvertisements();
    // The first step is TakeTweezers, so this brings in the tweezers.
    Load_Tools_Call();
}

// Runs as the initialiser of `foot`, before the clock, the tools and the hint are constructed, so
// it must not touch any of them.
Foot FootScreen::furnish()
{
    add(stretched("FootCareScreen_bg.png"));
    add(compressed("FootCareScreen_baby-character.png", {510, 490}));
    add(stretched("FootCareScreen_bottom_panel.png", {320, 236}));
    return Foot(*this);
}

Sprite& FootScreen::addTool(const std::string& picture, float factor)
{
    return add(placed(picture, onCounter, factor).hidden());
}

void FootScreen::CallPartical_Ice(Vec2 point, const std::string& file)
{
    iceCube.add(make<Particles>(file).at(point).z(50));
}

// Null means that the step wants no tap, as while a tool is in use. A step that goes through
// slideIn needs a case here, because slideIn uses the result unchecked.
Sprite* FootScreen::wantedTool() const
{
    switch (step) {
    case TakeTweezers:
        return &tweezers.tool();
    case TakeTissue:
        return &tissueBox;
    case TakeSyringe:
        return &syringe;
    case TakeIce:
        return &iceBowl;
    case TakeFirstBandage:
    case TakeSecondBandage:
        return &bandageBox;
    case TakeCotton:
        return &cotton;
    case TakeSpray:
        return &sprayBottle;
    case TakeTube:
        return &creamTube;
    case TakeCreamHand:
        return &creamHand;
    default:
        return nullptr;
    }
}

// A negative x brings the tool from the left, 850 from the right. TakeSecondBandage has no case
// because its box leaves only at Bandaged, and TakeCreamHand has none because bringCreamHand moves
// the hand itself.
void FootScreen::Load_Tools_Call()
{
    switch (step) {
    case TakeTweezers:
        return slideIn({-320, 150});
    case TakeTissue:
    case TakeSyringe:
    case TakeIce:
        return slideIn({850, 150});
    case TakeFirstBandage:
    case TakeSpray:
        return slideIn({-350, 200});
    case TakeCotton:
        return slideIn({850, 160});
    case TakeTube:
        return slideIn({-350, 160});
    case StartClock:
        // Set before the clock starts, so that its callback comes back into this function at the
        // next case.
        step = WaitForClock;
        return clock.start([this] { Load_Tools_Call(); });
    case WaitForClock:
        // Set before the bandages come off, since the last action there calls this function again,
        // and that call must slide in the cotton.
        step = TakeCotton;
        clock.close();
        return takeBandagesOff();
    default:
        return;
    }
}

void FootScreen::slideIn(Vec2 from)
{
    Sprite& tool = *wantedTool();
    tool.setPosition(GetPositionMin(from));
    // Only x changes: from {-350, 200} the tool goes to {320, 200}. The hint waits for the end of
    // the move because it reads the tool's position.
    tool.run(sequence(show(), moveTo(0.65f, GetPositionMin({onCounter.x, from.y})), call([this] { HandMoveCall(); })));
}

void FootScreen::takeBandagesOff()
{
    foot.lowerBandage.run(sequence(delay(0.5f), hide(), sparkles(foot.bandageWounds.back().sparklesAt)));
    // The upper bandage goes 0.15 seconds after the lower one and then waits 0.35 more, so its
    // sequence ends last and is the one that moves the room on.
    foot.upperBandage.run(sequence(delay(0.65f), hide(), sparkles(foot.bandageWounds.front().sparklesAt), delay(0.35f),
                                   call([this] { Load_Tools_Call(); })));
}

// The step is read when the action fires, not when the sequence is built.
Action FootScreen::complete()
{
    return call([this] { Call_Compeleted(); });
}

void FootScreen::Call_Compeleted()
{
    rubbingSound.stop();
    switch (step) {
    case PullSplinter:
        // With several marks to treat, each may end in a call here; the step stays as it is until
        // the last one is done.
        if (Foot::allTreated(foot.splinters))
            changeTools(TakeTissue, {&tweezers.tool()}, rightExit);
        break;
    case WipeDust:
        changeTools(TakeSyringe, {&tissue}, rightExit);
        // The box takes the tissue's height, not its own, so that the two leave level.
        leave(tissueBox, {rightExit, tissue.position().y});
        break;
    case Inject:
        if (Foot::allTreated(foot.injectionWounds))
            changeTools(TakeIce, {&syringe}, rightExit);
        break;
    case CoolToes:
        changeTools(TakeFirstBandage, {&iceBowl, &iceCube}, leftExit);
        break;
    case Bandaged:
        changeTools(StartClock, {&bandageBox, &bandage}, leftExit);
        break;
    case CleanWounds:
        changeTools(TakeSpray, {&cotton}, rightExit);
        break;
    case Spray:
        changeTools(TakeTube, {&sprayBottle}, rightExit);
        break;
    case SqueezeTube:
        bringCreamHand();
        break;
    case RubCream:
        celebrate();
        break;
    case Celebrate:
        // A further completion now falls through to the default and cannot change the scene twice.
        step = Finished;
        ToolIndex_Main = resume::afterFoot;
        SceneManager::OnPlayScreen();
        break;
    default:
        break;
    }
}

void FootScreen::changeTools(Step next, std::initializer_list<Sprite*> used, float exitX)
{
    // Must come before Load_Tools_Call, which would otherwise act on the step just ended.
    step = next;
    Load_Tools_Call();
    for (Sprite* tool : used)
        leave(*tool, {exitX, tool->position().y});
}

void FootScreen::leave(Sprite& tool, Vec2 exit)
{
    tool.run(sequence(moveTo(0.6f, exit), hide()));
}

// Does not use slideIn, because the hand stops at {525, 375} and not over the counter.
void FootScreen::bringCreamHand()
{
    step = TakeCreamHand;
    creamHand.setPosition(GetPositionMin({850, 375}));
    creamHand.run(sequence(show(), moveTo(0.6f, GetPositionMinCompress({525, 375})), call([this] { HandMoveCall(); })));
}

void FootScreen::celebrate()
{
    step = Celebrate;
    // The fade and the last delay take 2.5 seconds each, so the room stays for at least 5 seconds
    // before complete() finds the step Celebrate and leaves.
    foot.creamLayer.run(sequence(fadeOut(2.5f), burst(GetPositionMinCompress({320, 705}), cue::finale),
                                 sound("TaskComplete1.mp3"), delay(2.5f), complete()));
    leave(creamHand, GetPositionMinCompress({850, 550}));
}

void FootScreen::HandMoveCall()
{
    const Sprite* tool = wantedTool();
    if (!tool)
        return;
    const bool toHeel = step == TakeTube || step == TakeCreamHand;
    const Vec2 beside{step == TakeCreamHand ? 0 : 60, 0};
    // The hint runs from the tool to a point measured from the sole: 250 below it for the tube and
    // the cream hand, 50 above it for the others.
    hint.bob(tool->position() + beside, foot.sole.position() + Vec2{0, toHeel ? -250 : 50}, 1);
}

} // namespace clinic
