#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

/// Goes on the arm where the injection was, and fades away a little later.
class Bandage : public TrayTool {
public:
    explicit Bandage(Ambulance& ambulance);

    void begin() override;
    void drag(Vec2 finger) override;
    void putAway() { celebrate(overChest); }

private:
    void take() override;
    void HandMoveCall() override;

    Sprite& onArm = view.add(sprite("New_Bandage.png").at(418, -3).tinted(black).opacity(0).hidden());
    Sprite& inHand = view.add(sprite("New_Bandage_on_plate.png").at(aboveTray).hidden());
};

} // namespace clinic::hub
