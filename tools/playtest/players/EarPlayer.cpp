/*
 * Plays one turn of the ear scene, choosing the move from the scene's current step. Tools are
 * taken by a tap and then worked by a drag and a rub, while the maze and the wires each have a
 * path of their own to trace. The step is read again during a rub, because the scene moves on
 * while the finger is still down.
 */
#include "playtest/players/Players.h"

#include "rooms/EarScreen.h"

#include <algorithm>

namespace clinic {

namespace {

using Step = EarScreen::Step;

constexpr auto hand = "Hand1_1.png";
constexpr auto earZone = "Ear_Screen_girl_face_eye.png";

Step stepOf(const Child& child)
{
    return dynamic_cast<const EarScreen&>(child.scene()).currentStep();
}

// Nothing is tapped until the hint hand shows, so a call that comes too early does no more than
// end the turn.
void take(Child& child, std::string_view tool)
{
    if (!child.sees(hand))
        return;
    child.wait(0.2f);
    child.tap(child.find(tool));
}

/// Drags the held tool until its tip, which is at an offset from the finger, lies on the target; and rubs there.
void work(Child& child, const Sprite& target, Vec2 tipOffset)
{
    // Kept from before the press, so the rub stops when the scene goes on to another step, or
    // earlier if the target is no longer visible.
    const Step step = stepOf(child);
    const auto needed = [&] { return stepOf(child) == step && target.visible(); };
    // The tip's offset is taken off the target: with (-205, 55) the finger ends 205 to the right
    // of the target and 55 lower in y.
    const Vec2 finger = windowPointBeside(target, target.position() - tipOffset);

    child.press(centreOf(child.find("EarScreen_bottom_panel.png")));
    child.slideTo(finger);
    child.admire();
    child.rubAt(finger, needed);
    child.lift();
}

void wash(Child& child)
{
    // Both patches may be washed in one call. The second is looked for only after the first has
    // been worked on.
    for (const auto* picture : {"Ear_Screen_dirt_2.png", "Ear_Screen_dirt_1.png"})
        if (const Sprite* dirt = child.sees(picture))
            work(child, *dirt, {150, 110});
}

// Taps the prompt away if it shows, and must come before the maze or wire is traced, since those
// begin with a press of their own.
void closePrompt(Child& child)
{
    if (const Sprite* phone = child.sees("mobile_rotate.png")) {
        child.tap(*phone);
        child.wait(0.1f);
    }
}

void steerBall(Child& child)
{
    const Sprite* ball = child.sees("Ear_Screen_ball.png");
    if (!ball || !child.scene().listening())
        return;
    // Keeps the finger 30 below the ball in y, so for the corner (423, 257) it goes to (423, 227).
    const auto fingerFor = [&](Vec2 ballAt) { return windowPointBeside(*ball, ballAt - Vec2{0, 30}); };

    child.wait(0.6f);
    child.press(fingerFor(ball->position()));
    // The corners must stay in this order, because the finger goes straight from one to the next
    // and each leg changes only x or only y. The last leg, after a pause, runs from (188, 450) to
    // (412, 450).
    for (const Vec2 corner : {Vec2{423, 257}, Vec2{423, 85}, Vec2{188, 85}, Vec2{188, 450}})
        child.slideTo(fingerFor(corner));
    child.admire();
    child.slideTo(fingerFor({412, 450}));
    child.lift();
}

/// Follows the waypoints of the wire whose arrow shows, from the armed one on.
void traceWire(Child& child)
{
    constexpr std::ptrdiff_t waypointsAWire = 4;
    const auto waypoints = child.all("Ear_Screen_indication_arrow_green.png");
    for (int wire = 0; wire < 4; ++wire) {
        if (!child.sees("Ear_Screen_wire_" + std::to_string(wire + 1) + "_arrow.png"))
            continue;
        // The waypoints of all wires come in one list, four to a wire: wire index 2 has 8 to 11.
        // The minimum keeps the last group inside the list if it is shorter.
        const auto begin = waypoints.begin() + wire * waypointsAWire;
        const auto end = begin + std::min(waypointsAWire, waypoints.end() - begin);
        // Starting from the armed waypoint lets a wire that was left half traced be taken up
        // again. The press needs one of the wire's waypoints to be armed.
        auto next = std::find_if(begin, end, [](const Sprite* waypoint) { return waypoint->tag() == armedTag; });
        child.press(centreOf(**next));
        while (++next != end)
            child.slideTo(centreOf(**next));
        child.lift();
    }
}

void watch(Child& child)
{
    child.wait(0.3f);
    child.admire();
    child.wait(2);
}

} // namespace

void playEar(Child& child)
{
    switch (stepOf(child)) {
    case Step::TakeLaser:
        return take(child, "EarScreen_Tool_1.png");
    case Step::BurnPatch:
        return work(child, child.find(earZone), {-205, 55});
    case Step::TakeShower:
        return take(child, "EarScreen_Tool_2.png");
    case Step::WashDirt:
        return wash(child);
    case Step::TakeCatcher:
        return take(child, "EarScreen_Tool_4.png");
    case Step::CarryCatcher:
        return work(child, child.find(earZone), {-110, 165});
    case Step::Maze:
        closePrompt(child);
        return steerBall(child);
    case Step::TapEar:
        return child.tap(child.find(earZone));
    case Step::Wires:
        closePrompt(child);
        return traceWire(child);
    case Step::TakeBottle:
        return take(child, "EarScreen_Tool_3.png");
    case Step::CarryBottle:
        return work(child, child.find(earZone), {0, 0});
    case Step::Dripping:
    case Step::Cheering:
        return watch(child);
    default:
        return;
    }
}

} // namespace clinic
