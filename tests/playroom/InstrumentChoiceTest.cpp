/*
 * Plays the screen on which an instrument is picked, and checks where its icons and buttons lead
 * and what they ask of the sound and the host. Both helpers empty the event list first, so what
 * they return was caused by one opening or one tap alone. The number of the chosen instrument is
 * read from Music_Index.
 */
#include "support/Playing.h"

namespace clinic {
namespace {

constexpr auto choiceScreen = "Music_Intrument_LevelScreen";

struct InstrumentChoice : testing::Test {
    Game game;
    Child child{game};

    std::vector<std::string> eventsOfOpening()
    {
        game.takeEvents();
        game.open(choiceScreen);
        return game.takeEvents();
    }

    std::vector<std::string> eventsOfTap(std::string_view picture)
    {
        game.takeEvents();
        child.tap(child.find(picture));
        return game.takeEvents();
    }
};

TEST_F(InstrumentChoice, EachIconOpensItsInstrumentAndThenThePlayerGoesBackToTheToyRoom)
{
    game.open(choiceScreen);
    std::vector<int> opened;
    // Each round plays the choice screen until an icon opens an instrument, notes its number and
    // goes back. The loop ends when the player leaves for another scene; no icon leads to number
    // 7.
    for (child.finishScene(); game.sceneName() == "Music_Intrument"; child.finishScene()) {
        opened.push_back(game.get("Music_Index"));
        game.back();
    }
    EXPECT_THAT(opened, ElementsAre(5, 4, 8, 6, 3, 2, 1));
    EXPECT_EQ(game.sceneName(), "LastScreen");
}

TEST_F(InstrumentChoice, AnIconAnswersOnlyOnceItHasBegunToPopIn)
{
    game.open(choiceScreen);
    game.wait(0.5f);
    // Half a second after opening, the icon is still deaf; 0.2 seconds later the same tap opens
    // its instrument.
    EXPECT_THAT(eventsOfTap("Level_Screen_icon3.png"), IsEmpty());
    game.wait(0.2f);
    EXPECT_THAT(eventsOfTap("Level_Screen_icon3.png"),
                ElementsAre("sound:BtnSound.mp3", "music:pause", "host:BannerHide", "host:IntertialCall"));
}

TEST_F(InstrumentChoice, ResumesTheMusicUnlessItIsSwitchedOff)
{
    EXPECT_THAT(eventsOfOpening(), ElementsAre("music:resume", "host:BannerHide"));
    game.set("BG_Sound", 0);
    EXPECT_THAT(eventsOfOpening(), ElementsAre("host:BannerHide"));
}

TEST_F(InstrumentChoice, ButtonsAskTheHostAndOnlyTheBackButtonLeavesWithASound)
{
    game.open(choiceScreen);
    EXPECT_THAT(eventsOfTap("Level_Screen_like_btn.png"),
                ElementsAre("stop-all", "sound:BtnSound.mp3", "host:RateGame"));
    EXPECT_THAT(eventsOfTap("Level_Screen_more_button_2.png"),
                ElementsAre("stop-all", "sound:BtnSound.mp3", "host:MoreGame"));
    EXPECT_THAT(eventsOfTap("Level_Screen_back_btn.png"), Contains("sound:MenuOpen.mp3"));

    // The tap above has left the screen, so it is opened anew, which also empties the event list.
    eventsOfOpening();
    game.back();
    EXPECT_EQ(game.sceneName(), "LastScreen");
    EXPECT_THAT(game.takeEvents(), Not(Contains("sound:MenuOpen.mp3")));
}

} // namespace
} // namespace clinic
