#pragma once

#include "rooms/xray/BonePuzzle.h"
#include "rooms/xray/Cracks.h"
#include "rooms/xray/XRayMachine.h"
#include "shell/Scene.h"
#include "shell/SkipButton.h"

namespace clinic {

/// The x-ray room: the child slides the machine over the patient to find three cracks, then mends a skeleton.
class X_Ray_Screen : public Scene {
public:
    enum class Step { CrackFound = -1, SwitchOn = 0, Scan = 1, Flash = 2, SwitchOff = 3, Puzzle = 4 };

    X_Ray_Screen();

    Step currentStep() const { return step; }

    void CallPartical(Vec2 point, const std::string& file) override;

private:
    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    Sprite& furnish();
    void scan();
    void findCrack();
    void Call_DetectCrack();
    void countFind();
    static void Call_Compeleted_XPanel();

    Sprite& bodyPanel = furnish();
    XRayMachine machine{bodyPanel};
    Cracks cracks{bodyPanel, machine.view()};
    BonePuzzle puzzle{*this, Call_Compeleted_XPanel};
    SkipButton skipButton = SkipButton::pulsing(*this);

    SoundLoop hum;
    Step step = Step::SwitchOn;
};

} // namespace clinic
