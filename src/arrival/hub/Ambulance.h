#pragma once

#include "arrival/hub/Target.h"
#include "shell/HandHint.h"
#include "shell/Scene.h"

namespace clinic::hub {

/// Everything that the procedures share: the ambulance from behind with the baby on her stretcher, the tray, the
/// target and the hand. All of it is placed in the space of `view`, and so is every point in this folder that is not
/// called a design point.
struct Ambulance {
    /// The tray's two places: out of sight to the right, and beside the baby's feet.
    static constexpr Vec2 trayAway{950, -375};
    static constexpr Vec2 trayAtHand{490, -375};

    Ambulance(Scene& scene, Callback completeTask);

    Scene& scene;
    /// Has the examination go on from the current step.
    const Callback Complete_Task;

    Sprite& view = scene.add(scene.placed("Ambulance1.png", {320, 1450}));
    Sprite& stretcher = view.add(sprite("Ambulance3.png").at(320, 605));
    Sprite& probe = view.add(sprite("Ambulance_Tool1.png").anchored(1, 0));
    Sprite& doorFrame = view.add(sprite("Ambulance2.png").at(320, 334));
    Sprite& monitorScreen = view.add(sprite("Ambulance_Part1.png").at(320, 525));
    Sprite& leftDoor = view.add(sprite("Ambulance_Door1.png").at(320, 254).flippedX());
    Sprite& rightDoor = view.add(sprite("Ambulance_Door1.png").at(320, 254));
    Sprite& doorArea = view.add(sprite("DummyLeft.png").at(320, 254).scaled({1.8f, 0.9f}).hidden());
    Sprite& upperStretcherArea = view.add(sprite("DummyLeft.png").at(320, 285).hidden());
    Sprite& lowerStretcherArea = view.add(sprite("DummyLeft.png").at(320, 100).hidden());
    Target target{view};
    Sprite& tray = view.add(sprite("Tray.png").at(trayAway).scaled(0.5f).z(100));
    HandHint hand{view.add(sprite("Hand1.png").at(840, 480).rotated(-20).tagged(1).z(100).hidden())};
};

} // namespace clinic::hub
