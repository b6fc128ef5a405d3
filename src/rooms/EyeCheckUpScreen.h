#pragma once

#include "rooms/eyes/ChartSlider.h"
#include "shell/Conventions.h"
#include "shell/HandHint.h"
#include "shell/Scene.h"
#include "shell/SkipButton.h"

namespace clinic {

/// The eye check-up: two ghosts blur a letter chart, and four sliders bring them into line with it.
class EyeCheckUpScreen : public Scene {
public:
    EyeCheckUpScreen();

private:
    void TouchOnSprite() override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    Sprite& furnish();
    Sprite* addGhost(Vec2 place);
    void release(ChartSlider& slider);
    void silence();
    void All_Done();
    void CAll_NextScreen();

    Sprite& container = furnish();
    ChartSlider::Ghosts ghosts{addGhost({267, 720}), addGhost({367, 620})};
    Sprite& machine = container.add(sprite("EyeCheckUp_Screen_machine.png").at(320, 655));
    std::vector<ChartSlider> sliders = ChartSlider::addAll(machine, ghosts);
    HandHint hand{machine.add(sprite("Hand1.png").rotated(20).tagged(armedTag).z(100))};
    SkipButton skipButton = SkipButton::pulsing(*this);

    SoundLoop whirr;
    /// A slider stays active until a finger lifts on one, so a finger that slipped off may come back to it.
    ChartSlider* active = nullptr;
};

} // namespace clinic
