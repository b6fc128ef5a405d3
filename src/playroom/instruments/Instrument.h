#pragma once

#include "playroom/instruments/Dancers.h"
#include "playroom/instruments/Keys.h"

namespace clinic {

/// What the seven instruments have in common: a body on the bandstand, keys on the body, and dancers behind it.
/// Touches arrive as window points; every other point is in the space of the bandstand or of the body.
class Instrument {
public:
    virtual ~Instrument() = default;

    /// An instrument and its dancers are built hidden.
    void show();

    virtual void tap(Vec2 point);
    void slide(Vec2 point);
    virtual void lift(Vec2 point);

protected:
    Instrument(Node& bandstand, std::initializer_list<DancerPlan> dancerPlans, Draft<Sprite> body,
               Keys::Rearming rearming = Keys::Rearming::ByEachOther);

    /// Plays the key's note, and sets the dancers dancing.
    void soundKey(const Key& key);
    /// How the instrument shows that an armed key has answered.
    virtual void showPlayed(const Key& key) = 0;
    /// Freezes the dancers and arms every key.
    void comeToRest();
    void throwParticles(Vec2 point, const std::string& file, float scale, float seconds);

    Dancers dancers;
    Sprite& root;
    Keys keys;

private:
    void play(const Key& key);
};

} // namespace clinic
