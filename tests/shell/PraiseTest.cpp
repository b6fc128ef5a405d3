/*
 * Checks the order of the praise sounds, both for a counter that the caller starts and for a slot
 * kept in the settings, by comparing the sound events that a run of calls leaves.
 */
#include "support/Playing.h"

namespace clinic {
namespace {

struct Praising : testing::Test {
    std::vector<std::string> say(Praise praise, int times)
    {
        game.takeEvents();
        for (; times > 0; --times)
            praise.sayNext();
        return game.takeEvents();
    }

    Game game;
};

TEST_F(Praising, ACounterGoesRoundThirteenEntriesOfWhichTwoAreTheSame)
{
    const auto said = say(Praise::from(1), 14);
    EXPECT_EQ(said[0], "sound:Excellent.mp3");
    // Counting from 1, entries 4 and 11 are the same sound.
    EXPECT_EQ(said[3], said[10]);
    EXPECT_EQ(said[12], "sound:woow_01.mp3");
    EXPECT_EQ(said[13], said[0]);
    EXPECT_THAT(say(Praise::from(0), 2), IsEmpty());
    EXPECT_THAT(say(Praise::from(14), 2), IsEmpty());
}

TEST_F(Praising, TheStoredSlotCarriesOnWithSlotZeroForTheLastEntry)
{
    // Slot 0 stands for entry 13, so both runs start with the last entry, and 13 calls bring the
    // slot back to 0.
    EXPECT_EQ(say(Praise::carriedOn(), 13), say(Praise::from(13), 13));
    EXPECT_EQ(game.get("sound_1"), 0);

    game.set("sound_1", 11);
    EXPECT_THAT(say(Praise::carriedOn(), 1), ElementsAre("sound:excellent_01.mp3"));
    // This is a new Praise, so the place must have come from the stored slot.
    EXPECT_THAT(say(Praise::carriedOn(), 1), ElementsAre("sound:well_done_01.mp3"));

    // Just outside the slots 0 to 12: nothing is said and the slot stays as it was.
    for (const int outOfRange : {-1, 13}) {
        game.set("sound_1", outOfRange);
        EXPECT_THAT(say(Praise::carriedOn(), 1), IsEmpty());
        EXPECT_EQ(game.get("sound_1"), outOfRange);
    }
}

} // namespace
} // namespace clinic
