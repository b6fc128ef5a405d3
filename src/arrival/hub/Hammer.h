#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

/// Tests the reflex of each knee. A shadow of the hammer shows where to hold it.
class Hammer : public TrayTool {
public:
    explicit Hammer(Ambulance& ambulance);

    void drag(Vec2 finger) override;
    void putAway(const Action& onceGone);

private:
    void pointAtTray() override;
    void take() override;
    void HandMoveCall() override;
    void knock(Step next, float degrees, const Action& afterwards);

    Sprite& shadow;
    Sprite& hammer;
};

} // namespace clinic::hub
