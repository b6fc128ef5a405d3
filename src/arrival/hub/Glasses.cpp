/*
 * Lets the child drag the glasses onto the baby's face and then leaves time to look at them. The
 * examination is told to go on twice: one second after the glasses fit, and again 1.5 seconds
 * after admire is called.
 */
#include "arrival/hub/Glasses.h"

namespace clinic::hub {

namespace {

constexpr TrayTool::Offer glassesOffer{.step = Step::TakeGlasses, .rotation = 90, .hintOnceGone = true};

constexpr Vec2 betweenEyes{318, 160};
constexpr Vec2 onNose{318, 164};

} // namespace

Glasses::Glasses(Ambulance& ambulance) : TrayTool(ambulance, "Tool9.png", glassesOffer) {}

void Glasses::take()
{
    enter(Step::FitGlasses);
    glasses.show();
    target.aim(betweenEyes, 0.75f);
    HandMoveCall();
}

void Glasses::HandMoveCall()
{
    const Vec2 beside = betweenEyes + Vec2{60, 0};
    // A hint that arrives after the fitting does nothing. The hand keeps x at 378 while y goes
    // from 160 through 200 to 260.
    if (isAt(Step::FitGlasses))
        hand.travel(beside, {{0.6f, beside + Vec2{0, 40}}, {0.6f, beside + Vec2{0, 100}}});
}

void Glasses::drag(Vec2 finger)
{
    if (!isAt(Step::FitGlasses))
        return;
    glasses.setPosition(finger);
    if (!target.isReachedAt(finger))
        return;

    watch(Step::GlassesOn);
    target.park();
    glasses.setPosition(onNose);
    glasses.run(sequence(delay(1), completion()));
}

void Glasses::admire()
{
    enter(Step::ToDentist);
    celebrate({320, 440});
    glasses.run(sequence(delay(1.5f), completion()));
}

} // namespace clinic::hub
