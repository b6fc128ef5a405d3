#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

/// Listens to five points of the chest, one after the other.
class Stethoscope : public TrayTool {
public:
    explicit Stethoscope(Ambulance& ambulance);

    void begin() override;
    void drag(Vec2 finger) override;
    void putAway();

private:
    void take() override;
    void HandMoveCall() override;
    void Indicator_Call();
    void lookAgainIn(float seconds);

    Sprite& stethoscope = view.add(sprite("Stethoscope.png").at(507, -287).anchored(0.9f, 0.1f).scaled(0.6f).hidden());
    Sprite& light = stethoscope.add(sprite("Stethoscope_light.png").at(300, 40));
    /// The point to be heard next, counted from 0.
    std::size_t stethoscopePoint = 0;
};

} // namespace clinic::hub
