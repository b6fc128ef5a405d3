/*
 * Plays the game from its title to the last scene once per window size and checks the order of the
 * rooms. A callback given to playRoad appends the running scene's name to a list, which is then
 * compared with the expected road.
 */
#include "playtest/Commands.h"
#include "support/Playing.h"

namespace clinic {
namespace {

TEST(Road, EachRoomHandsThePatientBackToTheExaminationAtTheRightStep)
{
    const std::vector<std::string> expected{"MainMenu",
                                            "AmbulanceRacing",
                                            "Kits_Screen",
                                            "PlayScreen 0",
                                            "X_Ray_Screen",
                                            "FootScreen",
                                            "PlayScreen 200",
                                            "EarScreen",
                                            "PlayScreen 23",
                                            "EyeCheckUpScreen",
                                            "PlayScreen 28",
                                            "PlayScreen_Dentist",
                                            "PlayScreen_Extra_Tools",
                                            "ToothBrush_Screen",
                                            "LastScreen"};
    for (const Vec2 size : windowSizes) {
        Game game({.size = size});
        Child child(game);
        std::vector<std::string> road;
        playRoad(game, child, [&] {
            // The examination comes back between rooms under one scene name, so its entries also
            // carry ToolIndex_Main: the one after EarScreen reads "PlayScreen 23".
            const bool examining = game.sceneName() == "PlayScreen";
            road.push_back(game.sceneName() + (examining ? " " + std::to_string(game.get("ToolIndex_Main")) : ""));
        });
        // Entries after LastScreen are cut off; a road that stopped early is padded with empty
        // names and still fails.
        road.resize(expected.size());
        EXPECT_EQ(road, expected) << size;
    }
}

} // namespace
} // namespace clinic
