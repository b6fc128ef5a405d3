#pragma once

#include "arrival/hub/Procedure.h"

namespace clinic::hub {

/// The ambulance backs in, the child opens its doors and pulls the stretcher out.
class Unloading : public Procedure {
public:
    explicit Unloading(Ambulance& ambulance);

    void begin() override;
    void tap(Vec2 windowPoint) override;
    void drag(Vec2 finger) override;

    /// Leaves everything as it is afterwards, for a baby who is back from a room.
    void skip();

private:
    void HandMoveCall() override;
    void openDoors();
    void pullStretcher();

    Sprite& upperArea = ambulance.upperStretcherArea;
    Sprite& lowerArea = ambulance.lowerStretcherArea;
};

} // namespace clinic::hub
