#pragma once

#include "rooms/ear/EarTool.h"
#include "shell/HandHint.h"

namespace clinic {

/// Fades and shrinks the dark patch while its tip moves anywhere over the ear.
class Laser : public EarTool {
public:
    Laser(TreatmentRoom& room, Ear& ear, HandHint& hint);

    void take() override;
    /// One move of the finger. Returns whether it has cleared the patch.
    bool burn(Vec2 finger);
    void leave(const Action& then);

private:
    void switchLight(bool on);

    HandHint& hint;
    Sprite& light;
    /// Lies over the held laser, and runs its lamps and its hum.
    Sprite& overlay;
};

} // namespace clinic
