/*
 * Judges whether a tool has arrived by putting a tip sprite at the tool's working end and testing
 * whether it meets a ring sprite; the tip stays hidden throughout.
 */
#include "arrival/hub/Target.h"

namespace clinic::hub {

Target::Target(Node& view)
    : tip(view.add(sprite("DummyLeft.png").at(tipBeforeTools).scaled(0.55f).opacity(0).tagged(1).hidden())),
      ring(view.add(sprite("Indecatior_1.png").at(ringBeforeTools).hidden()))
{
}

void Target::aim(Vec2 place, float ringScale, float tipScale)
{
    ring.setPosition(place);
    ring.setScale(ringScale);
    tip.setScale(tipScale);
}

void Target::pulse(float secondsAFrame)
{
    // Without this, a second pulse would run beside the first endless one.
    ring.stopActions();
    ring.show();
    ring.run(forever(animate({"Indecatior_1.png", "Indecatior_2.png", "Indecatior_3.png"}, secondsAFrame)));
}

void Target::dismiss()
{
    ring.stopActions();
    ring.hide();
}

bool Target::isReachedAt(Vec2 tipPoint)
{
    tip.setPosition(tipPoint);
    return tip.meets(ring);
}

void Target::park(Vec2 ringPlace)
{
    dismiss();
    tip.setPosition(parkedTip);
    ring.setPosition(ringPlace);
}

} // namespace clinic::hub
