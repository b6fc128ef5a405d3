/*
 * Plays one turn of the tooth brushing scene: it picks the brush, squeezes the paste, takes the
 * tool, or rubs one row of teeth, as the current step asks. Brushing and washing share one routine
 * and differ only in the tip's offset and in the foam test that tells when a row is done.
 */
#include "dental/ToothBrush_Screen.h"
#include "playtest/players/Players.h"

namespace clinic {

namespace {

using Step = ToothBrush_Screen::Step;

// In head space.
constexpr Vec2 onTable{360, 320};
// Subtracted from the tooth's place to aim the finger: a tooth at (300, 200) puts the finger at
// (385, 70) for the brush.
constexpr Vec2 bristlesFromFinger{-85, 130};
constexpr Vec2 waterFromFinger{-140, 280};

Vec2 inWindow(const ToothBrush_Screen& scene, Vec2 headPoint)
{
    return apply(scene.patient().head.toWindow(), headPoint);
}

/// Rubs the front teeth of a row whose foam needs it.
void rubNextRow(Child& child, const ToothBrush_Screen& scene, Vec2 tipFromFinger, bool (Foam::*needsIt)() const)
{
    // The upper row comes first; the lower is taken once the upper no longer needs it, so two
    // turns can cover both.
    const Row row = (scene.foamOn(Row::Upper).*needsIt)() ? Row::Upper : Row::Lower;
    const auto needed = [&] { return (scene.foamOn(row).*needsIt)(); };
    const Vec2 goal = inWindow(scene, scene.patient().tooth({row, 5}).home - tipFromFinger);

    child.press(inWindow(scene, onTable));
    child.slideTo(goal);
    // The count ends this first rub at the fortieth check at the latest, which lets the child
    // admire the work part way. The second rub has no such limit and lasts until the row needs no
    // more.
    child.rubAt(goal, [&, rubs = 0]() mutable { return needed() && ++rubs < 40; });
    child.admire();
    child.rubAt(goal, needed);
    child.lift();
}

} // namespace

void playBrushing(Child& child)
{
    const auto& scene = dynamic_cast<const ToothBrush_Screen&>(child.scene());
    child.wait(0.5f);
    // Read after the wait, so it tells what the scene shows now.
    const bool hinted = scene.listening() && child.sees("Hand1.png");

    switch (scene.currentStep()) {
    case Step::PickBrush:
        return child.tap(child.find("toothbrush_3.png"));
    case Step::SqueezePaste:
        if (hinted)
            child.tap(child.find("Toothpaste1.png"));
        return;
    case Step::TakeBrush:
    case Step::TakeWaterTool:
        return hinted ? child.tap(inWindow(scene, onTable)) : child.admire();
    case Step::Brush:
        return rubNextRow(child, scene, bristlesFromFinger, &Foam::needsBrushing);
    case Step::Wash:
        return rubNextRow(child, scene, waterFromFinger, &Foam::needsWashing);
    default:
        child.admire();
        return child.wait(1);
    }
}

} // namespace clinic
