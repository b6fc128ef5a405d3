#pragma once

#include "playroom/instruments/Instrument.h"
#include "shell/Scene.h"

namespace clinic {

/// Instrument 3: five buttons on an arc, and a bell that dips with them. A tap always sounds, and shuts out touch
/// until the button is up.
class Saxophone : public Instrument {
public:
    Saxophone(Scene& scene, Node& bandstand);

    void tap(Vec2 point) override;

private:
    void showPlayed(const Key& button) override;
    void press(const Key& button, const Action& whenUp);
    void CallPartical_Music_3(Vec2 point);
    void Call_Ended() { dancers.freeze(); }

    Scene& scene;
    Sprite* bell = nullptr;
};

} // namespace clinic
