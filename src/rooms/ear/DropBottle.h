#pragma once

#include "rooms/ear/EarTool.h"

namespace clinic {

/// The ear drops, which soothe the red patch by themselves once they are carried to the ear.
class DropBottle : public EarTool {
public:
    DropBottle(TreatmentRoom& room, Ear& ear);

    /// One move of the finger. Returns whether the ear is reached.
    bool carry(Vec2 finger);
    void dripAndLeave(const Action& then);

private:
    Sprite& firstDrop;
    Sprite& secondDrop;
};

} // namespace clinic
