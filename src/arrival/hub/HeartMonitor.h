#pragma once

#include "arrival/hub/Procedure.h"

namespace clinic::hub {

/// The probe comes down on its cable, and each of three taps on it shows the heartbeat on the ambulance's monitor.
class HeartMonitor : public Procedure {
public:
    explicit HeartMonitor(Ambulance& ambulance);

    void begin() override;
    void tap(Vec2 windowPoint) override;
    void putAway();

private:
    void HandMoveCall() override;
    void slideProbe(Step step, Vec2 place);
    void Indicator_Call();

    Sprite& probe = ambulance.probe;
    Sprite& screen = ambulance.monitorScreen;
};

} // namespace clinic::hub
