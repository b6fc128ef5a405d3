/*
 * Plays the title screen by touch and checks the events, settings and sprites that result. The tap
 * helper empties the event queue first, so an expectation lists only what that one tap caused.
 * Tests of the switches open the settings first and then wait half a second before they read the
 * two knobs.
 */
#include "support/Playing.h"

namespace clinic {
namespace {

constexpr auto onKnob = "SplashScreen_on_btn.png";
constexpr auto offKnob = "SplashScreen_off_btn.png";

struct Title : testing::Test {
    Game game;
    // Keeps a reference to the game, so it is declared after it.
    Child child{game};

    std::vector<std::string> eventsOfTap(const Node& node)
    {
        game.takeEvents();
        child.tap(node);
        return game.takeEvents();
    }

    std::vector<std::string> eventsOfTap(std::string_view picture) { return eventsOfTap(child.find(picture)); }

    /// Returns the sound switch and the music switch.
    std::pair<const Sprite*, const Sprite*> openSettings()
    {
        child.tap(child.find("SplashScreen_setting_btn.png"));
        game.wait(0.5f);
        // Both knobs must be on here, or at(1) throws. The pointers stay good when a knob changes
        // its picture, because they name the sprite itself.
        return {child.all(onKnob).at(0), child.all(onKnob).at(1)};
    }
};

TEST_F(Title, PlayButtonShutsOutTouchesAndOpensTheDriveWithTheSirenStillOn)
{
    EXPECT_THAT(eventsOfTap("SplashScreen_play_btn.png"), ElementsAre("sound:test10.mp3"));
    EXPECT_THAT(eventsOfTap("SplashScreen_share_btn.png"), IsEmpty());
    game.back();
    EXPECT_THAT(game.takeEvents(), ElementsAre("host:GoBack"));

    // The two waits bracket the switch: it comes later than 1.35 seconds from here, but within
    // 1.45.
    game.wait(1.35f);
    EXPECT_EQ(game.sceneName(), "MainMenu");
    game.wait(0.1f);
    EXPECT_EQ(game.sceneName(), "AmbulanceRacing");
    EXPECT_THAT(game.loops(), ElementsAre("Ambulance_Sound.mp3"));
}

TEST_F(Title, ButtonsAskTheHostExceptWhileTheSettingsAreOpen)
{
    EXPECT_THAT(eventsOfTap("SplashScreen_share_btn.png"), ElementsAre("sound:test10.mp3", "host:Share"));
    openSettings();
    // The button is still found, as find would throw otherwise, so no events means that the touch
    // was ignored.
    EXPECT_THAT(eventsOfTap("SplashScreen_rate_btn.png"), IsEmpty());
    EXPECT_THAT(eventsOfTap("SplashScreen_ok_btn.png"), ElementsAre("sound:button.mp3"));
    EXPECT_THAT(eventsOfTap("SplashScreen_rate_btn.png"), ElementsAre("sound:test10.mp3", "host:RateGame"));
}

TEST_F(Title, SwitchesTurnMusicAndEffectsOffAndOn)
{
    const auto [effects, music] = openSettings();
    EXPECT_THAT(eventsOfTap(*music), ElementsAre("sound:button.mp3", "music:pause"));
    EXPECT_THAT(eventsOfTap(*effects), ElementsAre("sound:button.mp3", "volume:0.01"));
    game.wait(0.5f);
    EXPECT_EQ(game.get("BG_Sound") + game.get("All_Sound"), 0);
    EXPECT_EQ(music->picture(), offKnob);
    // A knob stands at x 282 when off and 370 when on. The music row is at y 157 and the effects
    // row at y 240.
    EXPECT_EQ(music->position(), Vec2(282, 157));

    EXPECT_THAT(eventsOfTap(*music), ElementsAre("sound:button.mp3", "music:resume"));
    EXPECT_THAT(eventsOfTap(*effects), ElementsAre("sound:button.mp3", "sound:button.mp3", "volume:1"));
}

TEST_F(Title, TwoQuickTapsLeaveASwitchWhereItWas)
{
    const auto [effects, music] = openSettings();
    child.tap(*effects);
    // Taps again without waiting for the knob, so the second change meets the first while it may
    // still be under way.
    child.tap(*effects);
    game.wait(0.5f);
    EXPECT_EQ(game.get("All_Sound"), 1);
    EXPECT_EQ(effects->picture(), onKnob);
    EXPECT_EQ(effects->position(), Vec2(370, 240));
}

TEST_F(Title, ANewTitleShowsTheStoredSwitchesAndLeavesTheMusicAlone)
{
    game.set("BG_Sound", 0);
    game.set("All_Sound", 0);
    game.takeEvents();
    game.open("MainMenu");
    // The stored effects setting shows as 0.01 straight after the usual volume of 1. BG_Sound is 0
    // too, yet no music event may appear.
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("loop:Ambulance_Sound.mp3", "volume:1", "volume:0.01", "host:BannerHide"));
    ASSERT_EQ(child.all(offKnob).size(), 2);
    EXPECT_EQ(child.find(offKnob).position(), Vec2(282, 240));
}

} // namespace
} // namespace clinic
