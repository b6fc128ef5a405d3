/*
 * Tests scenes in general: switching between them, failing to make one, fitting positions to the
 * window and clearing away particle bursts. Where no real scene is needed, a bare one declared
 * here is put on the stage or asked directly.
 */
#include "support/Playing.h"

#include "engine/Particles.h"
#include "playtest/Scenes.h"

namespace clinic {
namespace {

struct Plain : Scene {
    Plain() : Scene("Plain") {}
    using Scene::undistorted;
};

TEST(Scenes, EverySwitchOpensItsOwnClassAfresh)
{
    Game game;
    for (const auto& scene : allScenes()) {
        const int before = game.scene().id();
        game.open(std::string(scene.name));
        EXPECT_EQ(game.sceneName(), scene.name);
        // The name alone could not tell a fresh scene from the one that was already running.
        EXPECT_NE(game.scene().id(), before);
    }
}

TEST(Scenes, OneThatCannotBeMadeLeavesTheRunningOne)
{
    struct TooLarge : Plain {
        TooLarge() { throw std::bad_alloc(); }
    };
    Game game;
    stage().present(Scene::create<TooLarge>());
    game.frame();
    EXPECT_EQ(game.sceneName(), "MainMenu");
}

TEST(Scenes, LayoutsStretchOrKeepTheirShape)
{
    struct Case {
        Vec2 window, stretched, undistorted;
    };
    // At 768 wide, x scales by 768 / 640 = 1.2, so stretching turns 100 into 120. Undistorted, the
    // point keeps its distance of 220 from the anchor at 320, which itself moves to 384, and 384 -
    // 220 = 164.
    for (const auto& [window, stretched, undistorted] :
         {Case{{640, 1136}, {100, 200}, {100, 200}}, Case{{768, 1136}, {120, 200}, {164, 200}},
          Case{{640, 1420}, {100, 250}, {100, 200}}}) {
        const Game game({.size = window});
        const Plain scene;
        EXPECT_THAT(scene.GetPositionMin({100, 200}), isNear(stretched));
        EXPECT_THAT(scene.undistorted({100, 200}, 320), isNear(undistorted));
    }
}

TEST(Scenes, EachBurstIsRemovedThreeSecondsAfterItsOwnStart)
{
    Game game;
    auto made = std::make_unique<Plain>();
    // Stays good after the move below, which hands over the pointer and not the object.
    Plain& scene = *made;
    stage().present(std::move(made));
    const auto burstsAfter = [&](float seconds) {
        game.wait(seconds);
        int bursts = 0;
        scene.visit([&](const Node& node) { bursts += dynamic_cast<const Particles*>(&node) ? 1 : 0; });
        return bursts;
    };
    // The bursts start at 0 and 1 seconds and so end at 3 and 4. The checks fall at 2.9, 3.1 and
    // 4.1 seconds.
    scene.run(sequence(scene.burst({}, "finish.plist"), delay(1), scene.burst({}, "finish.plist")));
    EXPECT_EQ(burstsAfter(2.9f), 2);
    EXPECT_EQ(burstsAfter(0.2f), 1);
    EXPECT_EQ(burstsAfter(1), 0);
}

} // namespace
} // namespace clinic
