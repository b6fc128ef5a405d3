/*
 * Leads the brushing scene from the chosen brush to the smile. Hand_Move_Call does more than hint:
 * it gives touch back, brings the toothpaste and arms the brush, so the steps depend on it being
 * called. Complete_Task checks both foams before it moves on from brushing or washing, and later
 * ends the scene from timed sequences.
 */
#include "dental/ToothBrush_Screen.h"

#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"

#include <utility>

namespace clinic {

namespace {

constexpr Vec2 heldBrushOnTable{405, 310};
constexpr Vec2 toothpasteStop{100, 450};
constexpr Vec2 waterToolStop{360, 340};
constexpr Vec2 toolExit{-400, 320};

/// The tooth that the hint leads the brush to.
constexpr ToothPlace firstToBrush{Row::Lower, 7};

/// Along the smile, from left to right.
constexpr std::array<Vec2, 5> smileBursts{{{205, 810}, {212, 710}, {304, 693}, {419, 699}, {519, 706}}};

Action putAway()
{
    return sequence(moveTo(0.75f, toolExit), rotateBy(0.01f, 90));
}

void widen(Sprite& eyeWhite, Vec2 point)
{
    eyeWhite.setScale(1.15f);
    eyeWhite.setPosition(point);
}

} // namespace

ToothBrush_Screen::ToothBrush_Screen() : DentalScene("ToothBrush_Screen", DentalFace::Visit::Brushing)
{
    face.showTeethState();
    InterfaceJNI::BannerShow_Header();
}

// Needs chosenBrush set. The step must be BrushPicked before showHint runs, since Hand_Move_Call
// then turns touch back on and sends in the toothpaste. The brush itself appears only after the
// tray's clearing time.
void ToothBrush_Screen::Brush_After_Selection_Call()
{
    TouchEnable(false);
    step = Step::BrushPicked;
    heldBrush.setPicture(BrushTray::sidePicture(chosenBrush));
    heldBrush.setPosition(heldBrushOnTable);
    heldBrush.run(showHint());
    heldBrush.run(sequence(delay(BrushTray::clearingSeconds), show()));
}

void ToothBrush_Screen::Hand_Move_Call()
{
    TouchEnable(true);
    hint.dismiss();
    switch (step) {
    case Step::BrushPicked:
        // Moving the step on here makes the showHint at the end of the slide land in the next
        // case, which bobs at the paste instead of bringing it again.
        step = Step::SqueezePaste;
        return toothpaste.run(sequence(moveTo(1, toothpasteStop), showHint()));
    case Step::SqueezePaste:
        return hint.bob(toothpaste.position() + Vec2{30, 0}, toothpaste.position() + Vec2{60, 0}, 0.4f);
    case Step::TakeBrush:
        // The brush is built without this tag, so isArmedAndTapped refuses it until this step.
        heldBrush.setTag(armedTag);
        return hint.bob(heldBrush.position() + Vec2{0, 30}, face.tooth(firstToBrush).home + Vec2{50, 120}, 1.2f);
    case Step::TakeWaterTool:
        return hint.bob(waterTool.position() + Vec2{0, 30}, waterTool.position(), 0.4f);
    default:
        return;
    }
}

void ToothBrush_Screen::Complete_Task()
{
    // Both rows must be ready, so a call after only one of them changes nothing.
    if (step == Step::Brush && upperFoam.needsWashing() && lowerFoam.needsWashing()) {
        finishBrushing();
    } else if (step == Step::Wash && upperFoam.washedOff() && lowerFoam.washedOff()) {
        finishWashing();
    } else if (step == Step::Washed) {
        smile();
    } else if (step == Step::Smiling) {
        step = Step::Done;
        SceneManager::OnLastScreen();
    }
}

void ToothBrush_Screen::finishBrushing()
{
    step = Step::TakeWaterTool;
    face.whitenYellowTeeth();
    face.lookAhead();
    heldBrush.stopActions();
    // On a tablet the parked brush is near enough for its bubbles to drift back into view.
    heldBrush.run(sequence(putAway(), call([this] { brushBubbles->hide(); })));
    waterTool.run(sequence(moveTo(0.75f, waterToolStop), showHint()));
}

void ToothBrush_Screen::finishWashing()
{
    step = Step::Washed;
    face.lookAhead();
    // Clears the member before the jet is removed, so no pointer to a removed node stays behind.
    // The jet must exist by now.
    std::exchange(waterJet, nullptr)->remove();
    waterTool.stopActions();
    waterTool.run(sequence(putAway(), delay(1), completeTask()));
}

void ToothBrush_Screen::smile()
{
    step = Step::Smiling;
    RandomSound();
    widen(face.leftEyeWhite, {386, 936});
    widen(face.rightEyeWhite, {352, 936});
    face.portrait.hide();
    smilingFace.setPosition({356, 680});
    smilingFace.show();

    Action bursts = burst(smileBursts.front(), cue::sparkles);
    // Each pass wraps the chain so far and adds a pause and a burst. Five points give four pauses,
    // 1.2 s in all, and 2 s after the last burst Complete_Task ends the scene.
    for (const Vec2 point : std::span(smileBursts).subspan(1))
        bursts = sequence(bursts, delay(0.3f), burst(point, cue::sparkles));
    smilingFace.run(sequence(bursts, delay(2), completeTask()));
}

} // namespace clinic
