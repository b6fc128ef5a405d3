/*
 * Turns touches into played keys. A tap offers the point to every armed key and a slide stops at
 * the first that answers; either way the key comes back through `play`, which sounds it and then
 * lets the subclass show it.
 */
#include "playroom/instruments/Instrument.h"

#include "shell/Scene.h"

namespace clinic {

// Members are built in the order of declaration: the dancers join the bandstand before the body,
// and the keys come last because they need `root`.
Instrument::Instrument(Node& bandstand, std::initializer_list<DancerPlan> dancerPlans, Draft<Sprite> body,
                       Keys::Rearming rearming)
    : dancers(bandstand, dancerPlans), root(bandstand.add(std::move(body).hidden())), keys(root, rearming)
{
}

void Instrument::show()
{
    dancers.show();
    root.show();
}

void Instrument::tap(Vec2 point)
{
    keys.answerEveryArmed(point, [this](const Key& key) { play(key); });
}

void Instrument::slide(Vec2 point)
{
    keys.answerFirstArmed(point, [this](const Key& key) { play(key); });
}

void Instrument::lift(Vec2 /*point*/)
{
    comeToRest();
}

void Instrument::play(const Key& key)
{
    soundKey(key);
    showPlayed(key);
}

void Instrument::soundKey(const Key& key)
{
    dancers.Character_Animation_Call();
    CallSound(key.plan.sound);
}

void Instrument::comeToRest()
{
    dancers.freeze();
    keys.rearm();
}

void Instrument::throwParticles(Vec2 point, const std::string& file, float scale, float seconds)
{
    addBurst(root, point, file, {.scale = scale, .z = 0, .seconds = seconds});
}

} // namespace clinic
