/*
 * Plays the brushing scene through a simulated child and checks how many moves the foam needs,
 * which loops sound and what each way out leaves behind. The fixture opens the scene, playTo
 * advances it to a step and lifts the finger, and rub then makes an exact number of moves with the
 * tool's tip on a tooth. Since rub ends with the finger still down, a test can look at the loops
 * both before and after the lift.
 */
#include "dental/ToothBrush_Screen.h"
#include "support/Playing.h"

namespace clinic {
namespace {

using Step = ToothBrush_Screen::Step;

constexpr Vec2 bristles{-85, 130};
constexpr Vec2 water{-140, 280};

struct Brushing : testing::Test {
    // Some tests compare the whole list of loops, so a loop left over from an earlier screen would
    // make them fail. The effects are therefore stopped before the scene opens.
    Brushing()
    {
        stopAllEffects(); // The title's siren, which ends long before this scene on the real road.
        game.open("ToothBrush_Screen");
    }

    const ToothBrush_Screen& scene() const { return dynamic_cast<const ToothBrush_Screen&>(game.scene()); }

    void playTo(Step step)
    {
        child.playUntil([&] { return scene().currentStep() == step; });
        child.lift();
    }

    // The tool's tip is drawn away from the finger, so the offset is subtracted to bring the tip,
    // not the finger, onto the tooth. With bristles, the finger goes 85 to the right of the tooth
    // and 130 below it.
    Vec2 fingerFor(Row row, Vec2 tipFromFinger) const
    {
        const Sprite& tooth = *scene().patient().tooth({row, 5}).sprite;
        return windowPointBeside(tooth, tooth.position() - tipFromFinger);
    }

    /// Leaves the finger down.
    void rub(Row row, Vec2 tipFromFinger, int moves)
    {
        const Vec2 finger = fingerFor(row, tipFromFinger);
        child.press(finger);
        // The condition counts its own copy of moves down and is true exactly that many times, so
        // 80 gives 80 moves and the 81st question ends the rubbing.
        child.rubAt(finger, [&] { return moves-- > 0; });
    }

    Game game;
    Child child{game};
};

TEST_F(Brushing, AFoamTakes81MovesToWorkUpAndTheLoopPlaysOnlyMeanwhile)
{
    playTo(Step::Brush);
    const Foam& foam = scene().foamOn(Row::Lower);

    // 240 after 80 moves is three a move. One more would make 243, but the foam is then expected
    // at its full 255, so the last move completes it early.
    rub(Row::Lower, bristles, 80);
    EXPECT_EQ(foam.sprite().opacity(), 240);
    EXPECT_THAT(game.loops(), ElementsAre("Latest_Brush.mp3"));
    child.lift();
    EXPECT_THAT(game.loops(), IsEmpty());

    rub(Row::Lower, bristles, 1);
    EXPECT_EQ(foam.sprite().opacity(), 255);
    // The finger is still down and moving here, yet the loop must stay silent because this row's
    // foam is complete. The step remains Brush since the upper row has not been brushed.
    child.moveTo(fingerFor(Row::Lower, bristles) + Vec2{5, 0});
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_EQ(scene().currentStep(), Step::Brush);
}

TEST_F(Brushing, AFoamTakes83MovesToWashOffAndTheWaterRunsUntilTheSecondIsGone)
{
    playTo(Step::Wash);
    const Foam& foam = scene().foamOn(Row::Upper);

    // 82 moves take off 246 of 255 and leave 9. The shade of the same row fades along with the
    // foam, while the other row's shade keeps its 255. The 83rd move hides the foam, although
    // three less would still leave 6.
    rub(Row::Upper, water, 82);
    EXPECT_EQ(foam.sprite().opacity(), 9);
    EXPECT_EQ(scene().patient().upperShade.opacity(), 9);
    EXPECT_EQ(scene().patient().lowerShade.opacity(), 255);

    rub(Row::Upper, water, 1);
    child.lift();
    EXPECT_FALSE(foam.sprite().visible());
    EXPECT_THAT(game.loops(), ElementsAre("Latest_tool_Water.mp3"));

    // The water kept running through the lift above, so only the end of the second foam can
    // account for the silence checked below.
    rub(Row::Lower, water, 83);
    EXPECT_EQ(scene().currentStep(), Step::Washed);
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST_F(Brushing, TheLastBrushPickedIsUsedAndOnlyOnceItHasPaste)
{
    child.tap(child.find("toothbrush_4.png"));
    child.tap(child.find("toothbrush_2.png"));
    game.wait(2);
    EXPECT_FALSE(child.sees("toothbrush_4.png"));
    const Sprite* held = child.sees("toothbrush_2.png");
    ASSERT_TRUE(held);
    // Tapping the chosen brush before it has paste must not move the scene on.
    child.tap(*held);
    EXPECT_EQ(scene().currentStep(), Step::SqueezePaste);

    playTo(Step::Brush);
    // The same sprite is kept from picking to brushing and only changes its picture, so the
    // pointer taken earlier still serves.
    EXPECT_EQ(held->picture(), "toothbrush_2_back.png");
}

TEST_F(Brushing, TheBubblesStopOnceTheBrushIsPutAway)
{
    playTo(Step::Wash);
    std::vector<std::string> shown;
    scene().visit([&](const Node& node) {
        if (const auto* particles = dynamic_cast<const Particles*>(&node); particles && particles->shown())
            shown.push_back(particles->file());
    });
    EXPECT_THAT(shown, Contains("Water_CleanFin.plist"));
    EXPECT_THAT(shown, Not(Contains("Tooth2.plist")));
}

TEST_F(Brushing, NoWayOutLeavesALoopPlaying)
{
    const std::array<std::pair<Callback, std::string>, 3> waysOut{{
        {[&] { game.back(); }, "MainMenu"},
        {[&] { child.tap(child.find("BT_Back.png")); }, "MainMenu"},
        {[&] { child.tap(child.find("Skip_button.png")); }, "LastScreen"},
    }};
    for (const auto& [step, loop] :
         {std::pair{Step::Brush, "Latest_Brush.mp3"}, {Step::Wash, "Latest_tool_Water.mp3"}}) {
        for (const auto& [leave, destination] : waysOut) {
            // Each way out ends the scene, so every pairing of step and exit starts from a newly
            // opened one.
            game.open("ToothBrush_Screen");
            playTo(step);
            rub(Row::Lower, bristles, 5);
            ASSERT_THAT(game.loops(), Contains(loop));
            // Drops the events gathered so far, so that those checked below come from leaving
            // alone.
            game.takeEvents();

            leave();
            EXPECT_EQ(game.sceneName(), destination);
            EXPECT_THAT(game.loops(), Not(Contains(loop)));
            const auto events = game.takeEvents();
            EXPECT_THAT(events, Contains("host:IntertialCall"));
            // Only the ways to the main menu are held to stopping the tool's loop without stopping
            // every sound.
            if (destination == "MainMenu") {
                EXPECT_THAT(events, Not(Contains("stop-all")));
            }
        }
    }
}

} // namespace
} // namespace clinic
