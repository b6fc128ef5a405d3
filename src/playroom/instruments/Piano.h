#pragma once

#include "playroom/instruments/Instrument.h"
#include "playroom/instruments/ToneButtons.h"

namespace clinic {

/// Instrument 5: eight coloured keys, and three tone icons on the lid that only a tap can press.
class Piano : public Instrument {
public:
    explicit Piano(Node& bandstand);

    void tap(Vec2 point) override;
    void lift(Vec2 point) override;

private:
    void showPlayed(const Key& key) override;
    void pressToneIcon(const Key& icon);
    void CallPartical_Music_5(Vec2 keyPlace);

    ToneButtons toneIcons;
};

} // namespace clinic
