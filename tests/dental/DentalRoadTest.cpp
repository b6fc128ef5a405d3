/*
 * Plays the road from the dentist to the last screen in every window size and follows the same
 * dirt across the scenes. dirtIn takes a snapshot of the stained and tartared teeth by name; the
 * first snapshot, made at the dentist, is what the later scenes are compared with. Stains must be
 * gone once brushing is over, and tartar only after the washing.
 */
#include "dental/ToothBrush_Screen.h"
#include "shell/SharedState.h"
#include "support/Playing.h"

namespace clinic {
namespace {

/// The numbers of the teeth that are stained, and of those whose tartar can be seen.
struct Dirt {
    std::vector<std::string> stains;
    std::vector<std::string> tartar;
};

// Reads the lower row before the upper one, so lists from different scenes can be compared
// directly, order included. The cast throws if the current scene is not a dental one.
Dirt dirtIn(const Game& game)
{
    Dirt dirt;
    for (const Row row : {Row::Lower, Row::Upper}) {
        for (const Tooth& tooth : dynamic_cast<const DentalScene&>(game.scene()).patient().row(row)) {
            // Not every tooth has a yellow picture or an overlay, so both pointers are checked
            // before use. Tartar that has faded to opacity 0 counts as gone even if its node is
            // still visible.
            if (tooth.yellowPicture && tooth.sprite->picture() == tooth.yellowPicture)
                dirt.stains.push_back(tooth.sprite->name());
            if (tooth.tartar && tooth.tartar->visible() && tooth.tartar->opacity() > 0)
                dirt.tartar.push_back(tooth.sprite->name());
        }
    }
    return dirt;
}

TEST(DentalRoad, TheDirtFoundByTheDentistStaysUntilItIsBrushedAndWashedAway)
{
    using Step = ToothBrush_Screen::Step;
    std::uint64_t seed = 0;
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(size);
        Game game({.size = size, .seed = ++seed});
        Child child(game);
        // Starts the road just before the dentist: PlayScreen resumes after the eyes, and
        // finishing it leads to the dental scenes.
        game.set("ToolIndex_Main", resume::afterEyes);
        game.open("PlayScreen");
        child.finishScene();
        ASSERT_EQ(game.sceneName(), "PlayScreen_Dentist");
        // The snapshot holds copies of the names, so it remains usable after the dentist's scene
        // has gone.
        const Dirt found = dirtIn(game);
        ASSERT_EQ(found.stains.size(), 2u);
        ASSERT_EQ(found.tartar.size(), 2u);

        for (const auto* next : {"PlayScreen_Extra_Tools", "ToothBrush_Screen"}) {
            child.finishScene();
            ASSERT_EQ(game.sceneName(), next);
            EXPECT_EQ(dirtIn(game).stains, found.stains);
            EXPECT_EQ(dirtIn(game).tartar, found.tartar);
        }

        // This reference belongs to the current scene and must not be used after finishScene below
        // has left it.
        const auto& brushing = dynamic_cast<const ToothBrush_Screen&>(game.scene());
        child.playUntil([&] { return brushing.currentStep() == Step::TakeWaterTool; });
        EXPECT_THAT(dirtIn(game).stains, IsEmpty());
        // Brushing removes the stains but leaves the tartar, which goes only with the foam in the
        // wash.
        EXPECT_EQ(dirtIn(game).tartar, found.tartar);

        child.playUntil([&] { return brushing.currentStep() == Step::Smiling; });
        EXPECT_THAT(dirtIn(game).tartar, IsEmpty());
        EXPECT_TRUE(child.sees("New_smile_teethface.png"));

        child.finishScene();
        EXPECT_EQ(game.sceneName(), "LastScreen");
    }
}

} // namespace
} // namespace clinic
