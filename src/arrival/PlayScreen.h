#pragma once

#include "arrival/hub/Bandage.h"
#include "arrival/hub/Glasses.h"
#include "arrival/hub/Hammer.h"
#include "arrival/hub/HeartMonitor.h"
#include "arrival/hub/Injection.h"
#include "arrival/hub/Mask.h"
#include "arrival/hub/Mirror.h"
#include "arrival/hub/Otoscope.h"
#include "arrival/hub/Stethoscope.h"
#include "arrival/hub/Thermometer.h"
#include "arrival/hub/Unloading.h"
#include "shell/LoadingOverlay.h"

namespace clinic {

/// The examination hub: the baby lies behind the ambulance and is examined one tool at a time, between her visits to
/// the treatment rooms. Each tool's whole story is one class in hub/; `Complete_Task` puts them in order.
class PlayScreen : public Scene {
public:
    PlayScreen();

private:
    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void backKeyReleased() override;

    /// Starts a new examination, whatever its name says.
    void CallMainMenu();
    void resumeAfterRoom();
    void Complete_Task();

    Sprite& background = add(stretched("BG_Playarea.png"));
    hub::Ambulance ambulance{*this, [this] { Complete_Task(); }};

    // In drawing order.
    hub::Unloading unloading{ambulance};
    hub::HeartMonitor heartMonitor{ambulance};
    hub::Stethoscope stethoscope{ambulance};
    hub::Mask mask{ambulance};
    hub::Injection injection{ambulance};
    hub::Otoscope otoscope{ambulance};
    hub::Mirror mirror{ambulance};
    hub::Glasses glasses{ambulance};
    hub::Hammer hammer{ambulance};
    hub::Bandage bandage{ambulance};
    hub::Thermometer thermometer{ambulance};
    std::vector<hub::Procedure*> procedures{&unloading, &heartMonitor, &stethoscope, &mask,    &injection,  &otoscope,
                                            &mirror,    &glasses,      &hammer,      &bandage, &thermometer};

    Sprite& backButton = addBackButton();
    LoadingOverlay overlay{*this, LoadingOverlay::Style::Pulsing};

    /// Not while the overlay shows: `ToolIndex_Main` may then still hold the step of an abandoned examination.
    bool underWay = false;
};

} // namespace clinic
