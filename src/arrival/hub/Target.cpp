#include "arrival/hub/Target.h"

#include "shell/Scene.h"

namespace clinic::hub {

namespace {
// Apart, so that they do not meet each other out there.
constexpr Vec2 parkedTip = farAway;
constexpr Vec2 parkedRing{-farAway.x, farAway.y};
} // namespace

Target::Target(Node& view)
    : tip(view.add(sprite("DummyLeft.png").at(parkedTip).scaled(0.55f).opacity(0).tagged(1).hidden())),
      ring(view.add(sprite("Indecatior_1.png").at(parkedRing).hidden()))
{
}

void Target::aim(Vec2 place, float ringScale)
{
    ring.setPosition(place);
    ring.setScale(ringScale);
}

void Target::pulse(float secondsAFrame)
{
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

void Target::park()
{
    dismiss();
    tip.setPosition(parkedTip);
    ring.setPosition(parkedRing);
}

} // namespace clinic::hub
