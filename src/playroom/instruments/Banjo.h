#pragma once

#include "playroom/instruments/Instrument.h"
#include "playroom/instruments/ToneButtons.h"

namespace clinic {

/// Instrument 8: five strings that bend, and three tone buttons on the neck that only a tap can press.
class Banjo : public Instrument {
public:
    explicit Banjo(Node& bandstand);

    void tap(Vec2 point) override;

private:
    void showPlayed(const Key& string) override;
    void pressToneButton(const Key& button);
    void CallPartical_Music_8(Vec2 point);

    ToneButtons toneButtons;
};

} // namespace clinic
