#pragma once

#include "playroom/instruments/Instrument.h"

namespace clinic {

/// Instrument 2: seven pipes in a stand, which wobble and sing when they are struck.
class Pipes : public Instrument {
public:
    explicit Pipes(Node& bandstand);

private:
    void showPlayed(const Key& pipe) override;
    void CallPartical_Music_2(Vec2 point);
};

} // namespace clinic
