#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

/// Goes over nose and mouth for two puffs.
class Mask : public TrayTool {
public:
    explicit Mask(Ambulance& ambulance);

    void drag(Vec2 finger) override;
    void putAway();

private:
    void take() override;
    void HandMoveCall() override;

    Sprite& mask = view.add(sprite("New_Mask_Bottle.png").at(204, 86).scaled(0.8f).hidden());
};

} // namespace clinic::hub
