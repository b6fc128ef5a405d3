/*
 * Leads the child through the bag: the latches, the lid, the tools one by one, and then shutting
 * it all again. `step` is the shared state. Taps and drags move it on, and actions that end in
 * hint() call HandMoveCall, which reads it to choose what the hand points at, so a step has to be
 * set before its hint runs. place() switches touch off, and the hint that follows switches it back
 * on.
 */
#include "arrival/Kits_Screen.h"

#include "shell/InterfaceJNI.h"
#include "shell/Leaving.h"
#include "shell/SceneManager.h"

namespace clinic {

namespace {

constexpr auto shutLatch = "Bag_Close_Lock2.png";
constexpr auto openLatch = "Bag_Close_Lock.png";

// The tray covers one half of the open bag while the child empties the other. Design points.
constexpr Vec2 trayLow{320, 345};
constexpr Vec2 trayHigh{320, 730};
constexpr Vec2 trayGone{950, 730};

// Where the hand asks for the bag to be opened and closed, in the bag's space.
constexpr Vec2 overHandle{330, 95};
constexpr Vec2 overLid{360, 890};

/// Far from every drop marker, in the tray's space.
constexpr Vec2 parkedTip{100001, 1000};

void bobAbove(HandHint& hand, Vec2 point, float scale = 1)
{
    hand.bob(point, point + Vec2{0, 60 * scale}, 0.6f);
}

} // namespace

Kits_Screen::Kits_Screen() : Scene("Kits_Screen")
{
    addAdPanel(Edge::Bottom);
    stopAllEffects();
    pointAtLatch(leftLatch);
    startTimer("uncover", 1.5f, [this] { CallMainMenu(); });
    InterfaceJNI::BannerShow_Footer();
    InterfaceJNI::IntertialCall();
}

void Kits_Screen::TouchOnSprite()
{
    if (tapToOpen())
        return;

    // Tools not yet revealed are hidden and so not found. A tool can be taken whatever `step`
    // says, as long as it is visible in the bag.
    if (BagTool* tool = bagTools.inBagUnder(touchPoint)) {
        take(*tool);
    } else if (tapped(backButton)) {
        CallSound(cue::back);
        titleThenAdvertisement();
    } else {
        tapToClose();
    }
}

void Kits_Screen::backKeyReleased()
{
    advertisementThenTitle();
}

bool Kits_Screen::tapToOpen()
{
    // The left latch has to open first: the right one does not respond until the tag reads
    // LeftOpen.
    if (leftLatch.tag() == NoneOpen && tapped(leftLatch)) {
        leftLatch.setTag(LeftOpen);
        snap(leftLatch, openLatch);
        pointAtLatch(rightLatch);
    } else if (leftLatch.tag() == LeftOpen && tapped(rightLatch)) {
        leftLatch.setTag(BothOpen);
        step = Step::Unlatched;
        snap(rightLatch, openLatch);
        // A tap on the bag counts only after this hint has run, since HandMoveCall is what turns
        // Unlatched into OpenBag.
        tray.run(hint());
    } else if (step == Step::OpenBag && tapped(bag)) {
        step = Step::TakeUpperTool;
        BoxOpen();
    } else {
        return false;
    }
    return true;
}

void Kits_Screen::tapToClose()
{
    if (step == Step::CloseBag && tapped(bag)) {
        step = Step::CloseLeftLatch;
        bagTools.hideItems();
        snap(bag, "Bag_Close.png");
        pointAtLatch(leftLatch);
    } else if (step == Step::CloseLeftLatch && tapped(leftLatch)) {
        step = Step::CloseRightLatch;
        snap(leftLatch, shutLatch);
        pointAtLatch(rightLatch);
    } else if (step == Step::CloseRightLatch && tapped(rightLatch)) {
        // No branch here answers to Packed, so further taps cannot start the change of scene
        // twice.
        step = Step::Packed;
        snap(rightLatch, shutLatch);
        rightLatch.run(sequence(delay(0.5f), call(CallMethod)));
    }
}

void Kits_Screen::snap(Sprite& part, const char* picture)
{
    CallSound("BoxOPenClose.mp3");
    stopHands();
    part.setPicture(picture);
}

void Kits_Screen::BoxOpen()
{
    snap(bag, "Bag_open.png");
    bagTools.reveal();
    tray.run(sequence(delay(0.55f), moveTo(0.5f, GetPositionMin(trayLow)), hint()));
}

void Kits_Screen::take(BagTool& tool)
{
    // The sliding tray can carry a tool out from under the finger, so that lifting did not put it back.
    if (held)
        held->putBack();
    held = &tool;
    tool.take(tray.fromWindow(touchPoint));
    CallSound("test10.mp3");
    stopHands();
    step = Step::ToolTaken;
    HandMoveCall();
}

void Kits_Screen::touchMoved(const Touch& touch)
{
    if (!held)
        return;
    const Vec2 finger = tray.fromWindow(touch.point);
    held->onTray->setPosition(finger);
    // The unseen tip goes with the finger, and it is the tip, not the tool's picture, that decides
    // whether the tool has arrived.
    toolTip.setPosition(finger);
    // Clearing `held` before place() runs keeps later moves and the lift of the same finger from
    // placing the tool again or putting it back.
    if (toolTip.meets(*held->dropMarker))
        place(*std::exchange(held, nullptr));
}

void Kits_Screen::touchEnded(const Touch& touch)
{
    if (held && held->onTray->isUnder(touch.point))
        std::exchange(held, nullptr)->putBack();
}

void Kits_Screen::place(BagTool& tool)
{
    step = Step::ToolPlaced;
    toolTip.setPosition(parkedTip);
    tool.settle();
    if (tool.sparkles)
        CallPartical_T(tool.dropMarker->position(), cue::stars);
    RandomSound();
    TouchEnable(false);
    stopHands();

    const auto turnToUpperHalf = sequence(call([this] { Tools_Ended(); }), hint());
    const auto turnToLowerHalf = sequence(call([this] { Tools_Ended_2(); }), hint());
    // After a lower tool the tray stays where it is. The last upper tool sends it from y 345 to
    // 730, off the lower half, and only then does the hand turn to the lower tools.
    if (tool.half == Half::Lower)
        run(sequence(delay(0.35f), turnToLowerHalf));
    else if (bagTools.firstInBag(Half::Upper))
        tray.run(sequence(delay(0.35f), turnToUpperHalf));
    else
        tray.run(sequence(delay(0.8f), moveTo(0.5f, GetPositionMin(trayHigh)), turnToLowerHalf));
}

/// The burst is the tray's child, and travels with it.
void Kits_Screen::CallPartical_T(Vec2 trayPoint, const std::string& file)
{
    addBurst(tray, trayPoint, file, {.z = 0});
}

// Two cases also move `step` on: Unlatched becomes OpenBag and TrayLeaving becomes CloseBag, so
// the bag answers a tap only once the animation before it is done.
void Kits_Screen::HandMoveCall()
{
    TouchEnable(true);
    switch (step) {
    case Step::Unlatched:
        step = Step::OpenBag;
        bobAbove(bagHand, overHandle);
        break;
    case Step::TakeUpperTool:
        suggestTool(Half::Upper, Half::Lower);
        break;
    case Step::TakeLowerTool:
        suggestTool(Half::Lower, Half::Upper);
        break;
    case Step::ToolTaken:
        // The hint at the end of BoxOpen can come after a tool was taken and put back, when `step`
        // is still ToolTaken but `held` is null.
        if (held)
            bobAbove(trayHand, held->dropMarker->position(), uniformScale);
        break;
    case Step::TrayLeaving:
        step = Step::CloseBag;
        bobAbove(bagHand, overLid);
        break;
    default:
        break;
    }
}

Action Kits_Screen::hint()
{
    return call([this] { HandMoveCall(); });
}

/// Tools may be taken in any order, so the tray stays until both halves are empty.
void Kits_Screen::suggestTool(Half first, Half second)
{
    // `first` is only a preference. If the last upper tool is placed when the lower half is
    // already empty, neither half yields a tool and the tray leaves.
    for (const Half half : {first, second}) {
        if (const BagTool* tool = bagTools.firstInBag(half)) {
            bobAbove(bagHand, tool->inBag->position(), uniformScale);
            return;
        }
    }
    step = Step::TrayLeaving;
    tray.run(sequence(delay(0.5f), moveTo(0.4f, GetPositionMin(trayGone)), hint()));
}

void Kits_Screen::pointAtLatch(const Sprite& latch)
{
    bobAbove(bagHand, latch.position() + Vec2{50, 30});
}

void Kits_Screen::stopHands()
{
    trayHand.dismiss();
    bagHand.dismiss();
}

void Kits_Screen::CallMethod()
{
    SceneManager::OnPlayScreen();
}

} // namespace clinic
