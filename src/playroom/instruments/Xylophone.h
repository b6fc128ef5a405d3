#pragma once

#include "playroom/instruments/Instrument.h"

namespace clinic {

/// Instrument 4: eight bars. The one struck last looks struck until the finger lifts.
class Xylophone : public Instrument {
public:
    explicit Xylophone(Node& bandstand);

    void lift(Vec2 point) override;

private:
    void showPlayed(const Key& bar) override;
    void CallPartical_Music_4(Vec2 point);
};

} // namespace clinic
