/*
 * Has the child drag a bandage from the tray to a ring on the arm, where a second picture takes
 * over from the dragged one. That second picture then fades by itself, while the hidden one times
 * the completion.
 */
#include "arrival/hub/Bandage.h"

namespace clinic::hub {

namespace {
constexpr TrayTool::Offer bandageOffer{.step = Step::TakeBandage, .scale = 1.6f};
}

Bandage::Bandage(Ambulance& ambulance) : TrayTool(ambulance, "New_Bandage_on_plate.png", bandageOffer) {}

void Bandage::begin()
{
    target.aim(onArm.position(), 0.65f);
    TrayTool::begin();
}

void Bandage::take()
{
    enter(Step::BandageTaken);
    inHand.show();
    target.pulse();
    HandMoveCall();
}

void Bandage::HandMoveCall()
{
    enter(Step::StickBandage);
    hand.bob(onArm.position() + Vec2{50, 50}, onArm.position() + Vec2{110, 50}, 0.6f);
    // Still at opacity 0, so nothing appears until the drag colours it.
    onArm.show();
}

void Bandage::drag(Vec2 finger)
{
    if (!isAt(Step::StickBandage))
        return;
    inHand.setPosition(finger);
    if (!target.isReachedAt(finger))
        return;

    watch(Step::TakeOtoscope);
    target.park();
    inHand.setPosition(Target::parkedTip);
    inHand.hide();
    onArm.setColour(white);
    onArm.setOpacity(fullOpacity);
    onArm.run(sequence(delay(3), fadeOut(1)));
    // Touch, switched off by watch, returns only after the completion.
    inHand.run(sequence(delay(0.5f), completion(), scene.enableTouch()));
}

} // namespace clinic::hub
