/*
 * Has the child look into both ears with one otoscope, which is mirrored for the second. Each
 * ear's places and offsets are kept in an Ear, so the same code serves both. Only the follow-up
 * differs: the first ear leads to a hint that turns touch back on, the second to the completion.
 */
#include "arrival/hub/Otoscope.h"

namespace clinic::hub {

struct Ear {
    Vec2 ring;
    Vec2 rest;
    // From the finger to the tip: for the first ear a finger at {430, 44} reaches the ring at
    // {385, 144}.
    Vec2 tipOffset;
    bool flipped;
    /// A design point.
    Vec2 sparkles;
};

namespace {

constexpr TrayTool::Offer otoscopeOffer{
    .step = Step::TakeOtoscope, .scale = 1.3f, .secondsBeforeTray = 0.35f, .secondsToLeave = 0.5f};

constexpr Ear firstEar{
    .ring = {385, 144}, .rest = {457, 51}, .tipOffset = {-45, 100}, .flipped = false, .sparkles = {401, 609}};
constexpr Ear secondEar{
    .ring = {235, 144}, .rest = {176, 53}, .tipOffset = {45, 100}, .flipped = true, .sparkles = {232, 611}};

} // namespace

Otoscope::Otoscope(Ambulance& ambulance) : TrayTool(ambulance, "Tool6.png", otoscopeOffer) {}

void Otoscope::take()
{
    enter(Step::LookInFirstEar);
    otoscope.show();
    target.aim(firstEar.ring, 0.65f);
    // The ring stays unseen, as the shadow marks the place.
    target.ring.setOpacity(0);
    target.ring.show();
    showShadowAt(firstEar);
}

void Otoscope::showShadowAt(const Ear& ear)
{
    shadow.setPosition(ear.rest);
    shadow.setFlippedX(ear.flipped);
    shadow.show();
}

void Otoscope::drag(Vec2 finger)
{
    // The step must be tested first, because reaches also moves and flips the otoscope.
    if (isAt(Step::LookInFirstEar) && reaches(firstEar, finger))
        lookInto(firstEar, Step::LookInSecondEar, hint());
    else if (isAt(Step::LookInSecondEar) && reaches(secondEar, finger))
        lookInto(secondEar, Step::EarsDone, completion());
}

bool Otoscope::reaches(const Ear& ear, Vec2 finger)
{
    hand.dismiss();
    showShadowAt(ear);
    otoscope.setFlippedX(ear.flipped);
    otoscope.setPosition(finger);
    return target.isReachedAt(finger + ear.tipOffset);
}

void Otoscope::lookInto(const Ear& ear, Step next, const Action& afterwards)
{
    watch(next);
    // Nothing else aims at the second ear, so its ring is set here; after the second look it no
    // longer matters.
    target.park(secondEar.ring);
    shadow.hide();
    otoscope.setPosition(ear.rest);
    otoscope.run(sequence(delay(1.5f), afterwards));
}

/// After the first ear, the hand asks for the otoscope to be picked up again.
void Otoscope::HandMoveCall()
{
    scene.TouchEnable(true);
    celebrate(firstEar.sparkles);
    hand.bob({530, 125}, {590, 125}, 0.6f);
}

void Otoscope::putAway()
{
    otoscope.run(sequence(moveTo(0.6f, {-250, 53}), hide()));
    celebrate(secondEar.sparkles);
}

} // namespace clinic::hub
