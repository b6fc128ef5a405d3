/*
 * Plays one turn of the dentist scene, driven by a table that gives each tool the step that takes
 * it, the step that uses it, where it lies and how far its tip is from the finger. A taking step
 * becomes a tap on the table, a using step a drag to the scene's next target. If the step matches
 * no row, the turn is just the short wait.
 */
#include "dental/PlayScreen_Dentist.h"
#include "playtest/players/Players.h"

namespace clinic {

namespace {

using Step = PlayScreen_Dentist::Step;

/// Both points are in head space.
struct Tool {
    // Empty for a tool that has no step of its own for being taken; an empty optional never equals
    // the current step, so that row matches only by its use.
    std::optional<Step> taken;
    Step used;
    Vec2 onTable;
    Vec2 tipFromFinger;
};

constexpr std::array tools{
    Tool{Step::TakeSyringe, Step::Inject, {300, 265}, {0, 250}},
    Tool{Step::TakePliers, Step::PullTooth, {360, 295}, {0, 150}},
    Tool{std::nullopt, Step::SetTooth, {360, 405}, {0, 150}},
    Tool{Step::TakeDrill, Step::Drill, {250, 270}, {-45, 150}},
    Tool{Step::TakeSpatula, Step::Fill, {370, 280}, {-30, 235}},
    Tool{Step::TakeHandTool, Step::PickDust, {320, 325}, {-100, 30}},
};

Vec2 inWindow(const PlayScreen_Dentist& scene, Vec2 headPoint)
{
    return apply(scene.patient().head.toWindow(), headPoint);
}

// The finger goes to the target less the tip's offset: with the syringe, a target at (300, 400)
// puts the finger at (300, 150).
void treatNextTarget(Child& child, const PlayScreen_Dentist& scene, const Tool& tool)
{
    const Sprite* target = scene.nextTarget();
    const Vec2 start = inWindow(scene, tool.onTable);
    // A mouth without cavities still waits for the tool to move.
    const Vec2 goal = target ? inWindow(scene, target->position() - tool.tipFromFinger) : start;

    child.press(start);
    child.slideTo(goal);
    child.admire();
    // Rubbing ends as soon as the scene names another target or stops listening. With no target
    // the test fails at once.
    child.rubAt(goal, [&] { return scene.listening() && target && scene.nextTarget() == target; });
    child.wait(0.35f);
    child.lift();
}

} // namespace

void playDentist(Child& child)
{
    const auto& scene = dynamic_cast<const PlayScreen_Dentist&>(child.scene());
    child.wait(0.5f);
    if (!scene.listening())
        return;

    for (const auto& tool : tools) {
        if (scene.currentStep() == tool.taken)
            return child.tap(inWindow(scene, tool.onTable));
        if (scene.currentStep() == tool.used)
            return treatNextTarget(child, scene, tool);
    }
}

} // namespace clinic
