#pragma once

#include "playroom/instruments/Instrument.h"
#include "shell/Scene.h"

namespace clinic {

/// Instrument 1: five tall keys that squash and flash. A tap always sounds, and shuts out touch until the key is up.
class Keyboard : public Instrument {
public:
    Keyboard(Scene& scene, Node& bandstand);

    void tap(Vec2 point) override;

private:
    void showPlayed(const Key& key) override;
    void press(const Key& key, const Action& whenUp);
    void CallPartical_Music_1(Vec2 point);
    void Call_Ended() { comeToRest(); }

    Scene& scene;
    Sprite& bodyCopy = root.add(sprite(root.picture()).at(433, 164));
    Sprite& overlay = root.add(sprite("Music_Instrument_instrument_2_1.png").at(433, 164));
    std::vector<Sprite*> flashes;
};

} // namespace clinic
