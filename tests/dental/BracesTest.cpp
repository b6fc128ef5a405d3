/*
 * Plays the scene PlayScreen_Extra_Tools, in which a broken tooth is mended and two braces are
 * fitted and taken off again. Fitting stores which tooth is broken, opens the scene and gives
 * access to its current step and its teeth. Tests use playTo() to let the child reach a step, then
 * compare pictures, positions and events with exact values. Stored settings take effect when the
 * scene opens, so they are set beforehand.
 */
#include "dental/PlayScreen_Extra_Tools.h"
#include "support/Playing.h"

namespace clinic {
namespace {

using Step = PlayScreen_Extra_Tools::Step;

struct Fitting {
    explicit Fitting(int brokenTooth = 0, Vec2 size = designSize) : game({.size = size})
    {
        game.set("Cut_Teeth", brokenTooth);
        game.open("PlayScreen_Extra_Tools");
    }

    // The cast to a reference throws if the game has already moved on to another scene.
    const PlayScreen_Extra_Tools& scene() const { return dynamic_cast<const PlayScreen_Extra_Tools&>(game.scene()); }
    const Sprite& tooth(ToothPlace place) const { return *scene().patient().tooth(place).sprite; }

    void playTo(Step step)
    {
        child.playUntil([&] { return scene().currentStep() == step; });
        child.lift();
    }

    // The child is built from the game, so the game has to be declared first.
    Game game;
    Child child{game};
};

TEST(Braces, EveryBrokenToothCanBeMendedInEveryWindow)
{
    // The index is the stored count, so turn 0 breaks the tooth named 3.
    constexpr std::array toothNumbers{"3", "15", "7", "10", "8", "20", "5", "17", "4", "19"};
    for (const Vec2 size : windowSizes) {
        for (int turn = 0; turn < 10; ++turn) {
            SCOPED_TRACE(testing::Message() << "turn " << turn << " at " << size);
            Fitting visit(turn, size);
            // Opening the scene already advances the count for the next visit, and 9 wraps round
            // to 0.
            EXPECT_EQ(visit.game.get("Cut_Teeth"), (turn + 1) % 10);
            const Sprite& broken = visit.scene().toothToMend();
            EXPECT_EQ(broken.name(), toothNumbers[turn]);
            // A copy, because the sprite changes its picture when the tooth is mended.
            const std::string stump = broken.picture();

            visit.playTo(Step::TakeLowerBrace);
            EXPECT_NE(broken.picture(), stump);
            visit.child.finishScene();
            EXPECT_EQ(visit.game.sceneName(), "ToothBrush_Screen");
        }
    }
}

TEST(Braces, ADamagedCountBreaksTheFirstTooth)
{
    // One value below and one above the valid range of 0 to 9. Both count as 0, so the stored
    // count becomes 1.
    for (const int damaged : {-1, 10}) {
        Fitting visit(damaged);
        EXPECT_EQ(visit.scene().toothToMend().picture(), "Dentist_canino_b_9_.png");
        EXPECT_EQ(visit.game.get("Cut_Teeth"), 1);
    }
}

TEST(Braces, AStainHidesTheBreakUntilTheToothIsMended)
{
    Fitting visit;
    // The constructor's own opening has already moved the count on to 1. It is put back so that
    // the second opening, now with the stain, breaks the first tooth again.
    visit.game.set("Cut_Teeth", 0);
    visit.game.set("Yellow_Index_1", 3);
    visit.game.open("PlayScreen_Extra_Tools");
    EXPECT_EQ(visit.scene().toothToMend().picture(), "Dentist_canino_b_11_.png");

    visit.playTo(Step::TakeLowerBrace);
    EXPECT_EQ(visit.scene().toothToMend().picture(), "Dentist_canino_b_1_.png");
    EXPECT_FALSE(visit.child.find("Dentist_rcanino_b_1_.png").visible());
}

TEST(Braces, EachBraceStraightensItsRow)
{
    Fitting visit;
    const Sprite& lower = visit.tooth({Row::Lower, 5});
    const Sprite& upper = visit.tooth({Row::Upper, 5});

    // By now the lower brace is fitted and the lower row has its final places. The upper tooth
    // still moves from (418, 849) to (415, 861) once its own brace is on.
    visit.playTo(Step::TakeUpperBrace);
    EXPECT_EQ(lower.position(), Vec2(396, 609));
    EXPECT_EQ(lower.scale(), Vec2(1));
    EXPECT_EQ(lower.rotation(), 0);
    EXPECT_EQ(upper.rotation(), 0);
    EXPECT_EQ(upper.position(), Vec2(418, 849));

    visit.playTo(Step::UpperBraceFitted);
    EXPECT_EQ(upper.position(), Vec2(415, 861));
    EXPECT_EQ(upper.scale(), Vec2(1));
}

TEST(Braces, ABraceSnatchedOnItsWayInStaysOnTheTeeth)
{
    Fitting visit;
    visit.playTo(Step::TakeLowerBrace);
    const Sprite& brace = visit.child.find("Dentist_abajo_New.png");
    // Stops while the brace is still sliding in. It is then dragged to its place and held there,
    // and the rest of the slide must not pull it away within the next second.
    visit.child.playUntil([&] { return brace.position().x < 700; });

    visit.child.press(centreOf(brace));
    visit.child.moveTo(centreOf(visit.tooth({Row::Lower, 5})));
    visit.game.wait(1);
    EXPECT_EQ(brace.position(), Vec2(369, 651));
}

TEST(Braces, TheWaitingScreenCoversTheDaysAndThenTheBracesComeOff)
{
    Fitting visit;
    EXPECT_FALSE(visit.child.sees("Lodding_Screen.png"));
    visit.playTo(Step::Waiting);
    visit.game.takeEvents();

    // The times add up from the start of the waiting step: the screen is up at 4.8 s, gone again
    // at 6.3 s with the upper brace already moving off, and the next scene is open at 6.6 s.
    visit.game.wait(4.8f);
    EXPECT_TRUE(visit.child.sees("Lodding_Screen.png"));
    EXPECT_THAT(visit.game.takeEvents(), ElementsAre("host:IntertialCall"));

    visit.game.wait(1.5f);
    EXPECT_FALSE(visit.child.sees("Lodding_Screen.png"));
    EXPECT_THAT(visit.game.takeEvents(), ElementsAre("sound:cheer_star.mp3"));
    EXPECT_GT(visit.child.find("Dentist_arriba_New.png").position().x, 377);

    visit.game.wait(0.3f);
    EXPECT_EQ(visit.game.sceneName(), "ToothBrush_Screen");
}

TEST(Braces, TheBackButtonAsksFirstAndItsPopupKeepsTapsFromTheScene)
{
    Fitting visit;
    visit.child.tap(visit.child.find("BT_Back.png"));
    // The skip button would leave the scene, but the popup must swallow this tap. Once it is
    // answered with no, the same tap goes through.
    visit.child.tap(visit.child.find("Skip_button.png"));
    ASSERT_EQ(visit.game.sceneName(), "PlayScreen_Extra_Tools");

    visit.child.tap(visit.child.find("Quillmore_Alert_no_btn.png"));
    visit.child.tap(visit.child.find("Skip_button.png"));
    EXPECT_EQ(visit.game.sceneName(), "LastScreen");
}

} // namespace
} // namespace clinic
