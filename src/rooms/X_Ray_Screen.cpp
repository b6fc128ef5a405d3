/*
 * Leads the child through the x-ray room by the field `step`, which decides what a touch means.
 * Switching on starts a scan; lifting the finger from the machine's grip over a crack plays the
 * flash, and countFind then either scans again or asks for the machine to be switched off.
 * Switching off opens the puzzle, whose completion leads to the foot room.
 */
#include "rooms/X_Ray_Screen.h"

#include "shell/InterfaceJNI.h"
#include "shell/SceneManager.h"
#include "shell/SharedState.h"

namespace clinic {

namespace {

constexpr auto roomPicture = "XRayScreen_bg.png";
constexpr auto switchSound = "ClockSound.mp3";
constexpr auto shutterSound = "camera.mp3";

} // namespace

X_Ray_Screen::X_Ray_Screen() : Scene("X_Ray_Screen")
{
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
}

/// Returns the unseen panel that keeps the patient and the machine together, whatever the window's shape.
Sprite& X_Ray_Screen::furnish()
{
    add(stretched(roomPicture));
    // The same picture as the backdrop, but transparent and not stretched, so its children keep
    // their places relative to each other.
    auto& panel = add(placed(roomPicture, designCentre).opacity(0));
    panel.add(sprite("XRayScreen_carpet.png").at(275, 158));
    panel.add(sprite("XRayScreen_body.png").at(Cracks::patientPlace));
    return panel;
}

void X_Ray_Screen::CallPartical(Vec2 point, const std::string& file)
{
    // In front of the puzzle.
    addBurst(*this, point, file, {.scale = uniformScale, .z = 5000});
}

void X_Ray_Screen::TouchOnSprite()
{
    if (skipButton.press(touchPoint))
        SceneManager::OnEarScreen();

    // An open puzzle takes the touch before the switch is considered.
    if (puzzle.isOpen()) {
        puzzle.grab(touchPoint);
    } else if (step == Step::SwitchOn && machine.switchIsUnder(touchPoint)) {
        CallSound(switchSound);
        machine.switchOn();
        scan();
    } else if (step == Step::SwitchOff && machine.switchIsUnder(touchPoint)) {
        step = Step::Puzzle;
        CallSound(switchSound);
        machine.switchOffAndLeave();
        puzzle.open();
    }
}

void X_Ray_Screen::touchMoved(const Touch& touch)
{
    // During CrackFound and Flash neither branch applies, so the machine cannot be dragged away
    // from its find.
    if (step == Step::Puzzle)
        puzzle.drag(touch.point);
    else if (step == Step::Scan && machine.follow(touch.point))
        cracks.lightUpAround(machine.height());
}

void X_Ray_Screen::touchEnded(const Touch& touch)
{
    if (step == Step::Puzzle)
        puzzle.drop(touch.point);
    else if (step == Step::Scan && machine.gripIsUnder(touch.point))
        findCrack();
}

void X_Ray_Screen::scan()
{
    step = Step::Scan;
    hum.start("XrayMoving.mp3", /*pan*/ 1, /*gain*/ 0.5f);
}

// Without a crack under the finger nothing changes: the step stays Scan, the hum goes on and the
// child can keep sliding.
void X_Ray_Screen::findCrack()
{
    const auto closeUp = cracks.findAlong(machine.fingerLine());
    if (!closeUp)
        return;

    // Leaves Scan at once, so that a second lift during the close-up cannot find another crack.
    step = Step::CrackFound;
    hum.stop();
    stopAllEffects();
    machine.closeIn(*closeUp);
    run(sequence(delay(0.25f), call([this] { Call_DetectCrack(); })));
}

void X_Ray_Screen::Call_DetectCrack()
{
    step = Step::Flash;
    CallSound(shutterSound);
    // A second shutter click, half a second after the first.
    run(sequence(delay(0.5f), sound(shutterSound)));

    auto& flash = add(stretched("WhiteScreen.png").opacity(60).z(100));
    // The light pulses between 60 and 130 and fades out in four moves of 0.15 seconds. With the
    // delay of 1.35, countFind comes 1.95 seconds after the flash starts.
    flash.run(sequence(fadeTo(0.15f, 130), fadeTo(0.15f, 60), fadeTo(0.15f, 130), fadeOut(0.15f), delay(1.35f),
                       call([this] { countFind(); })));
}

void X_Ray_Screen::countFind()
{
    if (cracks.allFound()) {
        step = Step::SwitchOff;
        machine.finishScan();
    } else {
        machine.openViewfinder();
        // Sets the step back to Scan and restarts the hum that findCrack stopped.
        scan();
    }
}

void X_Ray_Screen::Call_Compeleted_XPanel()
{
    ToolIndex_Main = resume::afterFoot;
    SceneManager::OnFootScreen();
}

} // namespace clinic
