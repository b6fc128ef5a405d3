// What the finger does in the foot-care room.

#include "rooms/FootScreen.h"

#include <array>

namespace clinic {

namespace {

using enum FootScreen::Step;
using Grip = FootScreen::Grip;
using Rubbing = FootScreen::Rubbing;

// The first offset leads from the finger to the tool, the second from the finger to the tip, in
// the foot's own pixels. With the finger at (300, 400) the tweezers go to (275, 425).
constexpr Grip tweezersGrip{{-25, 25}, {-80, 70}};
constexpr Grip syringeGrip{{0, 0}, {60, 150}};
constexpr Grip bandageGrip{{0, 0}, {0, 0}};
constexpr Grip tubeGrip{{-35, 80}, {-135, 65}};
constexpr Grip creamHandGrip{{0, 80}, {0, 65}};

// After the grip come the sound and the opacity lost per move. A mark at 40 needs three moves at 5
// (35, 30, 25) but two at 10 (30, 20).
constexpr Rubbing wiping{{{0, 25}, {0, 30}}, "Mask.mp3", 5};
constexpr Rubbing cooling{{{0, 0}, {-30, 70}}, "Mask.mp3", 5};
constexpr Rubbing cleaning{{{-65, 50}, {-150, 60}}, "Mask.mp3", 5};
constexpr Rubbing spraying{{{-35, 80}, {-135, 220}}, "SpreySound.mp3", 10};

/// A rubbed mark is gone at this opacity or below.
constexpr int wornAway = 29;
// Starting from 0, the layer needs 47 moves to reach 235, the first multiple of 5 that is at least
// rubbedIn; rubCream() then sets it to full.
constexpr int creamPerMove = 5;
/// The cream is rubbed in at this opacity or above.
constexpr int rubbedIn = 231;

/// The compressed points at which the syringe has its needle in each wound.
constexpr std::array<Vec2, 3> injectionSpots{{{140, 663}, {245, 518}, {115, 405}}};

constexpr auto fullSyringe = "FootCareScreen_injection_1.png";
constexpr auto restingSpray = "FootCareScreen_spery2.png";
constexpr auto squelch = "Tube_Past.mp3";

} // namespace

// wantedTool() may give null, and then the tap does nothing.
void FootScreen::TouchOnSprite()
{
    if (const Sprite* tool = wantedTool(); tool && tapped(*tool)) {
        CallSound(cue::taken);
        takeTool();
    }
}

// Readies the look of the tool, then sets the step by which touchMoved() decides what a drag does.
// A step without a case here leaves everything as it is.
void FootScreen::takeTool()
{
    switch (step) {
    case TakeTweezers:
        foot.placeTrayZone();
        tweezers.open();
        return beginTreating(foot.splinters, PullSplinter);
    case TakeTissue:
        tissue.show();
        return beginTreating(foot.dust, WipeDust);
    case TakeSyringe:
        syringe.setPicture(fullSyringe);
        return beginTreating(foot.injectionWounds, Inject);
    case TakeIce:
        iceBowl.setPicture("FootCareScreen_thump_ice_1.png");
        iceCube.show();
        return beginTreating(foot.iceSwellings, CoolToes);
    case TakeFirstBandage:
        unpackBandage();
        return beginTreating(foot.bandageWounds, StickFirstBandage);
    case TakeSecondBandage:
        unpackBandage();
        // The rings are not shown anew: that would bring back the ring of the wound that already
        // has its bandage, and reached() could find it again.
        step = StickSecondBandage;
        return;
    case TakeCotton:
        return beginTreating(foot.cottonWounds, CleanWounds);
    case TakeSpray:
        sprayBottle.setPicture(restingSpray);
        return beginTreating(foot.spraySwellings, Spray);
    case TakeTube:
        creamTube.setPicture("FootCareScreen_top_part.png");
        creamTube.setRotation(-30);
        return beginTreating(foot.heel, CarryTube);
    case TakeCreamHand:
        // squeezeTube() hid the heel's ring but left its sprite visible, so the same mark is
        // ringed and treated a second time, now by hand.
        return beginTreating(foot.heel, RubCream);
    default:
        return;
    }
}

void FootScreen::beginTreating(const Foot::Marks& marks, Step next)
{
    Foot::showRings(marks);
    step = next;
}

void FootScreen::unpackBandage()
{
    // The first bandage was carried to its wound and hidden there, so the second has to start from
    // the counter again.
    bandage.setPosition(GetPositionMinCompress(onCounter));
    bandage.show();
}

void FootScreen::touchMoved(const Touch& touch)
{
    const Vec2 finger = touch.point;
    switch (step) {
    case PullSplinter:
        return pullSplinter(finger);
    case DropSplinter:
        return dropSplinter(finger);
    case WipeDust:
        return rub(tissue, foot.dust, wiping, finger);
    case Inject:
        return inject(finger);
    case CoolToes:
        return rub(iceCube, foot.iceSwellings, cooling, finger);
    case StickFirstBandage:
    case StickSecondBandage:
        return stickBandage(finger);
    case CleanWounds:
        return rub(cotton, foot.cottonWounds, cleaning, finger);
    case Spray:
        return spray(finger);
    case CarryTube:
        return squeezeTube(finger);
    case RubCream:
        return rubCream(finger);
    default:
        return;
    }
}

void FootScreen::touchEnded(const Touch& /*touch*/)
{
    if (step == Spray)
        stopSpraying();
    // spray() goes by the sound to tell whether its animation has to be started for a new touch.
    rubbingSound.stop();
}

void FootScreen::carry(Sprite& tool, const Grip& grip, Vec2 finger)
{
    tool.setPosition(finger + grip.tool);
    foot.placeTip(finger, grip.tip);
}

const Foot::Mark* FootScreen::reach(const Foot::Marks& marks)
{
    const auto* mark = foot.reached(marks);
    if (mark)
        hint.dismiss();
    return mark;
}

// Hiding the ring takes the mark out of reached(); hiding the sprite makes it count as treated in
// allTreated().
void FootScreen::heal(const Foot::Mark& mark)
{
    mark.ring.hide();
    mark.sprite.hide();
    RandomSound();
    sparkle(mark.sparklesAt);
}

void FootScreen::pullSplinter(Vec2 finger)
{
    carry(tweezers.tool(), tweezersGrip, finger);
    if (const auto* splinter = reach(foot.splinters)) {
        // From the next move on the finger carries the splinter to the tray, so it can be pulled
        // and dropped without lifting.
        step = DropSplinter;
        RandomSound();
        splinter->ring.hide();
        splinter->sprite.hide();
        tweezers.grip(splinter->index);
    }
}

void FootScreen::dropSplinter(Vec2 finger)
{
    carry(tweezers.tool(), tweezersGrip, finger);
    if (foot.tipOverTray()) {
        // The step goes back at each drop, even the last; Call_Compeleted() is left to the
        // callback of drop().
        step = PullSplinter;
        tweezers.drop([this] { Call_Compeleted(); });
    }
}

void FootScreen::rub(Sprite& tool, const Foot::Marks& marks, const Rubbing& rubbing, Vec2 finger)
{
    carry(tool, rubbing.grip, finger);
    rubbingSound.start(rubbing.sound);
    if (const auto* mark = reach(marks)) {
        mark->sprite.setOpacity(mark->sprite.opacity() - rubbing.fadePerMove);
        if (mark->sprite.opacity() <= wornAway) {
            mark->sprite.setOpacity(0);
            heal(*mark);
        }
    }
    if (Foot::allTreated(marks)) {
        // The finger may still be down when the last mark goes, so the spray is stopped here
        // without waiting for touchEnded().
        if (step == Spray)
            stopSpraying();
        Call_Compeleted();
    }
}

void FootScreen::spray(Vec2 finger)
{
    // Has to be asked before rub(), which starts the sound. It keeps later moves of the same touch
    // from starting the animation again.
    if (!rubbingSound.started())
        sprayBottle.run(forever(animate({"FootCareScreen_sprey1.png", restingSpray}, 0.35f)));
    rub(sprayBottle, foot.spraySwellings, spraying, finger);
}

void FootScreen::stopSpraying()
{
    sprayBottle.stopActions();
    sprayBottle.setPicture(restingSpray);
}

void FootScreen::inject(Vec2 finger)
{
    syringe.setPicture(fullSyringe);
    carry(syringe, syringeGrip, finger);
    const auto* wound = reach(foot.injectionWounds);
    if (!wound)
        return;
    // Touch stays off until enableTouch() in the wound's sequence below, so that the finger does
    // not drag the syringe away from the wound.
    TouchEnable(false);
    wound->ring.hide();
    syringe.setPosition(GetPositionMinCompress(injectionSpots.at(wound->index)));
    syringe.run(animate({"FootCareScreen_injection_2.png", "FootCareScreen_injection_3.png"}, 0.3f));
    // hide() comes before complete(), so the wound already counts as treated by then.
    wound->sprite.run(sequence(scaleTo(0.61f, 0), hide(), complete(), enableTouch(), sparkles(wound->sparklesAt)));
}

void FootScreen::stickBandage(Vec2 finger)
{
    carry(bandage, bandageGrip, finger);
    const auto* wound = reach(foot.bandageWounds);
    if (!wound)
        return;
    bandage.hide();
    (wound->index == 0 ? foot.upperBandage : foot.lowerBandage).show();
    // Has to come before allTreated(), which goes by the hidden sprites. The wounds may be covered
    // in either order; whichever is second ends the treatment.
    heal(*wound);
    if (Foot::allTreated(foot.bandageWounds)) {
        step = Bandaged;
        Call_Compeleted();
    } else {
        step = TakeSecondBandage;
        HandMoveCall();
    }
}

void FootScreen::squeezeTube(Vec2 finger)
{
    carry(creamTube, tubeGrip, finger);
    const auto* heel = reach(foot.heel);
    if (!heel)
        return;
    // touchMoved() has no case for this step, so the tube's own actions can move it while the
    // finger still drags.
    step = SqueezeTube;
    heel->ring.hide();
    CallSound(squelch);
    foot.creamDrop.run(sequence(delay(0.35f), scaleTo(1, uniformScale)));

    const Action squeeze = sequence(scaleTo(0.2f, Vec2{1, 0.95f} * uniformScale), scaleTo(0.2f, uniformScale));
    creamTube.setPosition(GetPositionMinCompress({387, 505}));
    creamTube.run(
        sequence(squeeze, sound(squelch), squeeze, moveTo(0.5f, GetPositionMinCompress({850, 505})), complete()));
}

void FootScreen::rubCream(Vec2 finger)
{
    carry(creamHand, creamHandGrip, finger);
    const auto* heel = reach(foot.heel);
    if (!heel)
        return;
    foot.creamLayer.setOpacity(foot.creamLayer.opacity() + creamPerMove);
    if (foot.creamLayer.opacity() >= rubbedIn) {
        foot.creamLayer.setOpacity(fullOpacity);
        foot.creamDrop.hide();
        heal(*heel);
        Call_Compeleted();
    }
}

} // namespace clinic
