#pragma once

#include "arrival/hub/TrayTool.h"

namespace clinic::hub {

/// Takes the temperature at the forehead. Examinations take turns with three runs of numbers.
class Thermometer : public TrayTool {
public:
    explicit Thermometer(Ambulance& ambulance);

    void begin() override;
    void drag(Vec2 finger) override;
    void putAway();

private:
    void pointAtTray() override;
    void take() override;
    void HandMoveCall() override;
    void read();

    Sprite& thermometer = view.add(sprite(onTray.picture()).at(aboveTray).hidden());
    Sprite& light = thermometer.add(sprite("New_Thermometer_1_light1.png").at(180, 109).hidden());
};

} // namespace clinic::hub
