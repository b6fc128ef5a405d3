#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

/// Is held over each eye, and then sends the baby to the eye check-up.
class Mirror : public TrayTool {
public:
    explicit Mirror(Ambulance& ambulance);

    /// It is the first thing after the ear room, and touch stays on while the tray comes.
    void begin() override { bringTray(); }
    void drag(Vec2 finger) override;
    /// The child has seen the mirror leave before the check-up; the praise for it comes afterwards.
    void putAway();

private:
    void take() override;
    void HandMoveCall() override;
    static void EyeCheckUp_Call();

    Sprite& mirror = view.add(sprite("Mouth_mirror.png").at(aboveTray).scaled(0.8f).hidden());
};

} // namespace clinic::hub
