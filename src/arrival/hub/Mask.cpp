/*
 * Has the child drag the mask to the baby's mouth, then snaps it into place and shows two puffs
 * before the examination goes on. Touch is off from the fit onwards, and the scene, not the mask,
 * runs the timed part.
 */
#include "arrival/hub/Mask.h"

namespace clinic::hub {

namespace {

constexpr TrayTool::Offer maskOffer{.step = Step::TakeMask,
                                    .scale = 1.5f,
                                    .secondsBeforeTray = 0,
                                    .secondsBeforeHand = 0.5f,
                                    .secondsToLeave = 0.5f,
                                    .hintOnceGone = true};

constexpr Vec2 mouth{315, 110};
constexpr Vec2 overMouth{239, 84};
constexpr auto puff = "smoke1.plist";

} // namespace

Mask::Mask(Ambulance& ambulance) : TrayTool(ambulance, "New_Mask_Bottle_on_plate.png", maskOffer) {}

/// Here the tip stands still and marks the face, which any part of the mask may meet.
void Mask::take()
{
    enter(Step::FitMask);
    target.tip.setPosition(mouth);
    target.tip.show();
    // Moved before it is shown, because it was created close to the face; here it appears by the
    // tray.
    mask.setPosition({490, -340});
    mask.show();
}

void Mask::HandMoveCall()
{
    if (isAt(Step::FitMask))
        pointDownAt(mouth);
}

void Mask::drag(Vec2 finger)
{
    if (!isAt(Step::FitMask))
        return;
    mask.setPosition(finger);
    if (!mask.meets(target.tip))
        return;

    watch(Step::Breathing);
    mask.setPosition(overMouth);
    scene.CallPartical(scene.GetPositionMin({320, 615}), puff);
    // The first puff came at once; the second follows after 1.35 seconds and the completion a
    // second later.
    scene.run(sequence(delay(1.35f), scene.burst(scene.GetPositionMin({320, 580}), puff), delay(1), completion()));
}

void Mask::putAway()
{
    celebrate(overChest);
    mask.run(sequence(moveTo(0.5f, {-300, 93}), hide()));
}

} // namespace clinic::hub
