// How the brushing scene answers the finger: the taps that pick a thing up, and the rubbing with brush and water.

#include "dental/ToothBrush_Screen.h"
#include "shell/Leaving.h"

namespace clinic {

namespace {

constexpr int behindToolZ = -1;

} // namespace

void ToothBrush_Screen::backKeyReleased()
{
    advertisementThenTitle();
}

void ToothBrush_Screen::TouchOnSprite()
{
    if (tapped(backButton)) {
        CallSound(cue::back);
        return advertisementThenTitle();
    }
    if (skippedBy(skipButton))
        return;

    // One tap does one thing at most: the first match in this order wins, and a 0 from brushAt,
    // for no brush, falls through.
    if (isArmedAndTapped(toothpaste))
        squeezePaste();
    else if (const int number = tray.brushAt(touchPoint))
        pickBrush(number);
    else if (isArmedAndTapped(heldBrush))
        startBrushing();
    else if (isArmedAndTapped(waterTool))
        startWashing();
}

void ToothBrush_Screen::pickBrush(int number)
{
    CallSound(cue::button);
    tray.pick(number);
    // startBrushing needs the number later for the back picture.
    chosenBrush = number;
    Brush_After_Selection_Call();
}

void ToothBrush_Screen::pickUp(Sprite& tool, Step next)
{
    step = next;
    tool.setTag(takenTag);
    hint.dismiss();
}

void ToothBrush_Screen::squeezePaste()
{
    pickUp(toothpaste, Step::TakeBrush);
    CallSound(cue::button);
    TouchEnable(false);

    const auto bounce = sequence(scaleTo(0.15f, 0.75f), scaleTo(0.15f, pasteScale), delay(0.25f));
    const auto tipAndOpen = sequence(rotateBy(0.15f, -120), animate({"Toothpaste2.png"}, 0.1f));
    const auto alongBristles = sequence(moveTo(0.6f, {277, 447}), moveTo(0.6f, {369, 441}), delay(0.25f));
    toothpaste.run(sequence(bounce, tipAndOpen, alongBristles, moveTo(0.6f, {-400, 441}), showHint()));
    // Timed to the tube, which bounces for 0.55 s, tips and opens for 0.25 s and reaches the first
    // bristles at 1.4 s. The paste starts to grow at 1.35 s and is full at 1.95 s, just before the
    // tube ends its second stretch at 2 s.
    pasteBlob.run(sequence(delay(1.35f), sound("ToothPast.mp3"), scaleTo(0.6f, 1)));
}

void ToothBrush_Screen::startBrushing()
{
    pickUp(heldBrush, Step::Brush);
    CallSound(cue::button);
    pasteBlob.hide();
    heldBrush.setPicture(BrushTray::backPicture(chosenBrush));
    heldBrush.setRotation(45);
    // This sound runs on a timer, not on drags: every 1.05 s Masking_Call looks where the tip is.
    heldBrush.run(forever(call([this] { Masking_Call(); }), delay(1.05f)));
    CallParticalToothFin({20, 50}, "Tooth2.plist");
    // The call above sets brushBubbles, so it must come first. The bubbles stay hidden until
    // dragBrush finds foam to work on.
    brushBubbles->hide();
}

void ToothBrush_Screen::startWashing()
{
    pickUp(waterTool, Step::Wash);
    waterTool.setScale(1);
    waterTool.setRotation(0);
    CallParticalWater("Water_CleanFin.plist");
    waterLoop.start("Latest_tool_Water.mp3");
}

void ToothBrush_Screen::Masking_Call()
{
    if (toolTip.meets(lowerArea) || toolTip.meets(upperArea))
        CallSound("SpreySound.mp3");
}

void ToothBrush_Screen::CallParticalToothFin(Vec2 point, const std::string& file)
{
    brushBubbles = &heldBrush.add(make<Particles>(file).at(point).z(behindToolZ));
}

void ToothBrush_Screen::CallParticalWater(const std::string& file)
{
    waterJet = &waterTool.add(make<Particles>(file).at(0, 670).z(behindToolZ));
}

void ToothBrush_Screen::dragTool()
{
    if (step == Step::Brush)
        dragBrush();
    else if (step == Step::Wash)
        dragWaterTool();
}

void ToothBrush_Screen::dragBrush()
{
    carry(heldBrush, {.tool = {75, -30}, .tip = {-85, 130}});

    // Null when the tip is off the rows or on a row that is already full, and then the bubbles are
    // hidden.
    Foam* foam = foamToBrush();
    brushBubbles->setVisible(foam != nullptr);
    if (!foam)
        return;
    brushLoop.start("Latest_Brush.mp3");
    foam->brush();
    if (foam->needsBrushing())
        return;
    // Reached once for each row, because foamToBrush no longer offers a full one.
    brushLoop.stop();
    sparkleAt(foam->sprite().position());
    Complete_Task();
}

void ToothBrush_Screen::dragWaterTool()
{
    // The tip is where the jet lands.
    carry(waterTool, {.tip = {-140, 280}});

    Foam* foam = foamToWash();
    if (!foam)
        return;
    foam->wash();
    if (foam->needsWashing())
        return;
    // The foam just finished is at 0 and so faint; the test is really about the other row, whose
    // last rub may still be due.
    if (upperFoam.faint() && lowerFoam.faint())
        stopAllEffects();
    sparkleAt(foam->sprite().position());
    Complete_Task();
}

Foam* ToothBrush_Screen::foamToBrush()
{
    // The lower row wins where the tip meets both; foamToWash takes the upper one first.
    if (lowerFoam.needsBrushing() && toolTip.meets(lowerArea))
        return &lowerFoam;
    if (upperFoam.needsBrushing() && toolTip.meets(upperArea))
        return &upperFoam;
    return nullptr;
}

Foam* ToothBrush_Screen::foamToWash()
{
    for (Foam* foam : {&upperFoam, &lowerFoam})
        if (foam->needsWashing() && toolTip.meets(foam->sprite()))
            return foam;
    return nullptr;
}

void ToothBrush_Screen::touchEnded(const Touch& /*touch*/)
{
    // Lifting the finger while washing changes nothing here, so the jet and its sound run on
    // between drags.
    if (step != Step::Brush)
        return;
    brushLoop.stop();
    brushBubbles->hide();
}

} // namespace clinic
