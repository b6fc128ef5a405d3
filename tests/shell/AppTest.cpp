/*
 * Tests what a launch resets, in the stored settings and in the shared globals, and what a pause
 * holds still. The first test passes settings from one game to the next through a common data
 * folder.
 */
#include "support/Playing.h"
#include "support/TempFolder.h"

#include "shell/App.h"
#include "shell/SharedState.h"

namespace clinic {
namespace {

TEST(Launch, TurnsTheSoundBackOnAndLeavesOtherSettingsAlone)
{
    // Outlives both games; the inner block ends the first one before the second launches on the
    // same data.
    const TempFolder data;
    {
        Game earlier({.data = data.path()});
        for (const auto& [key, value] : {std::pair{"BG_Sound", 0}, {"All_Sound", 0}, {"LastScreen", 2}, {"Bridge", 1}})
            earlier.set(key, value);
    }
    Game game({.data = data.path()});
    EXPECT_EQ(game.sceneName(), "MainMenu");
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("music:play", "loop:Ambulance_Sound.mp3", "volume:1", "host:BannerHide"));
    for (const auto* name : {"BG_Sound", "All_Sound", "LastScreen", "Bridge"})
        EXPECT_EQ(game.get(name), 1) << name;
}

TEST(Launch, InAProcessThatHasPlayedResetsOnlyTheThreeChoices)
{
    Game game;
    // 3 differs from the 1 a launch writes, so a value left alone can be told from a reset one.
    ToolIndex_Main = Yellow_Index_1 = Temprature_Indesx = Music_Index = Drawing_Index = 3;
    App().launch(stage());
    EXPECT_THAT((std::array{ToolIndex_Main, Yellow_Index_1, Temprature_Indesx, Music_Index, Drawing_Index}),
                ElementsAre(3, 3, 1, 1, 1));
}

TEST(Background, HoldsTheSceneAndMakesNoSoundCall)
{
    Game game;
    const auto& ambulance = Child(game).find("SplashScreen_ambulance.png");
    game.wait(1);
    // Drops the launch's events, so the last check covers only the pause and the frame after it.
    game.takeEvents();
    const Vec2 before = ambulance.position();
    game.pause(10);
    EXPECT_EQ(ambulance.position(), before);
    game.frame();
    EXPECT_GT(ambulance.position().x, before.x);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

} // namespace
} // namespace clinic
