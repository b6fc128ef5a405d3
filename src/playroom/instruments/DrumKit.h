#pragma once

#include "playroom/instruments/Instrument.h"
#include "shell/Scene.h"

namespace clinic {

/// Instrument 6: five drums, four cymbals and two pedals. A drum or a cymbal shuts out touch while it shakes.
class DrumKit : public Instrument {
public:
    DrumKit(Scene& scene, Node& bandstand);

    /// Where pieces overlap, only the first answers.
    void tap(Vec2 point) override { slide(point); }
    void lift(Vec2 point) override;

private:
    /// What lies on a drum's shell, which is its key.
    struct DrumHead {
        Sprite& skin;
        Sprite& hoop;
    };

    void showPlayed(const Key& piece) override;
    void beat(Sprite& shell, const DrumHead& head);
    void clash(Sprite& cymbal, const std::string& flashPicture);
    void shutOutTouchDuring(Sprite& piece, const Action& shake);
    void Reset_Music_6() { comeToRest(); }

    Scene& scene;
    std::vector<DrumHead> heads;
};

} // namespace clinic
