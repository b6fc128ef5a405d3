#pragma once

#include "rooms/ear/EarTool.h"

namespace clinic {

/// The wand that takes the maze's ball to the ear.
class GermCatcher : public EarTool {
public:
    GermCatcher(TreatmentRoom& room, Ear& ear)
        : EarTool(room, ear, {.onTray = "EarScreen_Tool_4.png", .held = "Ear_Screen_tool2.png"})
    {
    }

    /// One move of the finger. Returns whether the ear is reached.
    bool carry(Vec2 finger)
    {
        follow(finger, {-25, 55});
        return ear.reach(finger, {-110, 165});
    }

    void putAway()
    {
        body.hide();
        body.setPosition(room.GetPositionMinCompress({1500, 15000}));
    }
};

} // namespace clinic
