/*
 * Checks the dentist's scene from the black tooth and the pimples to drilling and filling, for the
 * stored layouts and the random draws. An Appointment stores the two layout numbers, opens the
 * scene and plays it to a given step. The scene picks its layouts and tooth on opening, so the
 * numbers and the seed must be in place by then. The tools are tested by rubbing the scene's next
 * target until it names another, and the loops are then checked with the finger down and after it
 * lifts.
 */
#include "dental/PlayScreen_Dentist.h"
#include "support/Playing.h"

#include <set>

namespace clinic {
namespace {

using Step = PlayScreen_Dentist::Step;

struct Appointment {
    explicit Appointment(GameOptions options = {}, int pimpleLayout = 0, int cavityLayout = 0)
        : game(std::move(options))
    {
        // Both numbers have to be stored before the scene opens, because opening it uses them and
        // moves valid ones on for the next visit.
        game.set("Swelling", pimpleLayout);
        game.set("Whole_SP", cavityLayout);
        game.open("PlayScreen_Dentist");
    }

    const PlayScreen_Dentist& scene() const { return dynamic_cast<const PlayScreen_Dentist&>(game.scene()); }
    Vec2 inWindow(Vec2 headPoint) const { return apply(scene().patient().head.toWindow(), headPoint); }

    void playTo(Step step)
    {
        child.playUntil([&] { return scene().currentStep() == step; });
        child.lift();
    }

    /// Leaves the finger down.
    long movesToFinishSpot(Vec2 tipFromFinger)
    {
        // Needs a step that still has a target, since a null spot would be dereferenced. The spot
        // is finished when the scene names another target or none, and the frames passed since the
        // press are the count of moves. Its position is in the head's coordinates, so the tip's
        // offset is subtracted before converting to the window.
        const Sprite* spot = scene().nextTarget();
        const Vec2 finger = inWindow(spot->position() - tipFromFinger);
        child.press(finger);
        const long start = game.frames();
        child.rubAt(finger, [&] { return scene().nextTarget() == spot; });
        return game.frames() - start;
    }

    const Tooth& blackTooth() const
    {
        // The tag marks the tooth, so it is found even after its picture has been replaced.
        // Throwing makes a scene without such a tooth fail at once.
        for (const Row row : {Row::Lower, Row::Upper})
            for (const Tooth& tooth : scene().patient().row(row))
                if (tooth.sprite->tag() == DentalFace::badToothTag)
                    return tooth;
        throw std::runtime_error("no tooth is black");
    }

    Game game;
    Child child{game};
};

constexpr Vec2 drillTip{-45, 150};
constexpr Vec2 spatulaTip{-30, 235};

TEST(Dentist, EveryLayoutAndBlackToothCanBeTreatedInEveryWindow)
{
    for (const Vec2 size : windowSizes) {
        std::set<std::string> blackTeeth;
        std::set<float> dustLayouts;
        // The tooth and the dust are drawn at random, so seeds are tried until every result has
        // turned up. The limit on the seed turns an unreachable result into a failure instead of
        // an endless loop.
        for (std::uint64_t seed = 1; blackTeeth.size() < 20 || dustLayouts.size() < 4; ++seed) {
            ASSERT_LT(seed, 1000U) << "some tooth or layout is never drawn";
            // Twenty teeth make every pairing of the four pimple and five cavity layouts.
            const auto treated = static_cast<int>(blackTeeth.size());
            Appointment visit({.size = size, .seed = seed}, treated % 4, treated % 5);
            const Tooth& tooth = visit.blackTooth();
            // Both inserts stand in statements of their own so that each set is updated. Joined by
            // a short-circuiting "or", a new tooth would keep the dust from being recorded.
            const bool newTooth = blackTeeth.insert(tooth.sprite->name()).second;
            const bool newDust = dustLayouts.insert(visit.child.find("Dentist_dust_8.png").position().x).second;
            if (!newTooth && !newDust)
                continue;

            visit.playTo(Step::TakeDrill);
            const auto clicks = std::ranges::count(visit.game.takeEvents(), "sound:ClockSound.mp3");
            EXPECT_EQ(clicks, tooth.sprite->name() == "13" ? 2 : 1);
            // The tooth belongs to the dentist's scene, so it is inspected before finishScene
            // leaves for the next one.
            EXPECT_TRUE(tooth.sprite->visible());
            EXPECT_EQ(tooth.sprite->picture(), tooth.healthyPicture);
            visit.child.finishScene();
            EXPECT_EQ(visit.game.sceneName(), "PlayScreen_Extra_Tools");
            EXPECT_THAT(visit.game.loops(), Not(Contains(testing::AnyOf("Latest_Dentist_drill.mp3", "ColorFill.mp3"))));
        }
    }
}

TEST(Dentist, LayoutsAdvanceWithEveryVisit)
{
    Appointment visit;
    // The first pair is already the result of opening with 0 and 0. Pimples count 1, 2, 3 and back
    // to 0, while cavities go through 4, 3, 1, 2 and 0, so the two cycles have different lengths.
    for (const auto& [pimples, cavities] : {std::pair{1, 4}, {2, 3}, {3, 1}, {0, 2}, {1, 0}}) {
        EXPECT_EQ(visit.game.get("Swelling"), pimples);
        EXPECT_EQ(visit.game.get("Whole_SP"), cavities);
        visit.game.open("PlayScreen_Dentist");
    }
}

TEST(Dentist, TheBlackToothIsNeverDrawnFromAPlaceThatTheCavitiesRuleOut)
{
    // The fifth cavity layout has cavities on teeth of index 0, 3 and 6, which rules out the first, fourth and
    // seventh of the twenty: teeth 1, 4 and 8.
    std::set<std::string> drawn;
    // 299 draws are compared with 20 - 3 = 17 possible teeth. The temporary appointment lives to
    // the end of the statement, long enough for the name to be put into the set.
    for (std::uint64_t seed = 1; seed < 300; ++seed)
        drawn.insert(Appointment({.seed = seed}, 0, 4).blackTooth().sprite->name());
    EXPECT_EQ(drawn.size(), 17U);
    for (const auto* ruledOut : {"1", "4", "8"})
        EXPECT_FALSE(drawn.contains(ruledOut)) << ruledOut;
}

TEST(Dentist, StoredLayoutsOutOfRangeAreKeptAndCanStillBeFinished)
{
    // Valid pimple layouts are 0 to 3 and cavity layouts 0 to 4, so both numbers are just out of
    // range. There is then no spot to drill, but the scene can still be finished and the numbers
    // stay as they were.
    Appointment visit({}, 4, -1);
    EXPECT_EQ(visit.child.find("Dentist_grano1.png").position(), Vec2(155, 635));
    visit.playTo(Step::Drill);
    EXPECT_EQ(visit.scene().nextTarget(), nullptr);
    visit.child.finishScene();
    EXPECT_EQ(visit.game.get("Swelling"), 4);
    EXPECT_EQ(visit.game.get("Whole_SP"), -1);
}

TEST(Dentist, SkipButtonAnswersOnlyOnceTheLoadingIsOver)
{
    Appointment visit;
    visit.game.wait(2.8f);
    visit.child.tap(visit.child.find("Skip_button_1.png"));
    ASSERT_EQ(visit.game.sceneName(), "PlayScreen_Dentist");

    // Brings the total wait to a little over three seconds, between the tap that must be ignored
    // and the one that must work.
    visit.game.wait(0.25f);
    visit.game.takeEvents();
    visit.child.tap(visit.child.find("Skip_button_1.png"));
    EXPECT_EQ(visit.game.sceneName(), "LastScreen");
    auto events = visit.game.takeEvents();
    // Keeps the first two events and drops what the next screen adds. Had fewer come, resize would
    // fill up with empty strings and the match would still fail.
    events.resize(2);
    EXPECT_THAT(events, ElementsAre("sound:next.mp3", "host:IntertialCall"));
}

TEST(Dentist, HintMovesOnToTheNextPimple)
{
    Appointment visit;
    visit.playTo(Step::Inject);
    visit.child.playUntil([&] { return !visit.child.find("Dentist_grano1.png").visible(); });
    EXPECT_TRUE(visit.scene().listening());
    // The hand is expected at (353, 820), which is offset by (70, 40) from the point (283, 780).
    EXPECT_THAT(visit.child.find("Hand1.png").position(), isNear({283 + 70, 780 + 40}, 2));
}

TEST(Dentist, SyringeIgnoresTapsWhileItLeaves)
{
    // This layout's last pimple is far enough left for the syringe to be still in sight when touch comes back.
    Appointment visit({}, 2);
    visit.playTo(Step::Injected);
    // The scene does not listen during the whole step, and a tap before it does would prove
    // nothing about the syringe.
    visit.child.playUntil([&] { return visit.scene().listening(); });
    visit.game.takeEvents();

    const Sprite& syringe = visit.child.find("Dentist_injection2.png");
    visit.child.tap(syringe);
    // Shows that the syringe is still in sight, so the tap was ignored and did not merely miss.
    ASSERT_TRUE(visit.child.sees("Dentist_injection.png"));
    EXPECT_EQ(visit.scene().currentStep(), Step::Injected);
    EXPECT_THAT(visit.game.takeEvents(), IsEmpty());
}

TEST(Dentist, ASpotTakes46MovesToDrillAnd52ToFill)
{
    Appointment visit;
    visit.playTo(Step::Drill);
    // The first spot drilled is also the first one filled. Drilling leaves it with a new picture
    // at full opacity, and filling then fades that same sprite to 0.
    const Sprite& spot = *visit.scene().nextTarget();
    EXPECT_EQ(visit.movesToFinishSpot(drillTip), 46);
    EXPECT_EQ(spot.picture(), "Dentist_empast12.png");
    EXPECT_EQ(spot.opacity(), fullOpacity);

    visit.playTo(Step::Fill);
    EXPECT_EQ(visit.movesToFinishSpot(spatulaTip), 52);
    EXPECT_EQ(spot.opacity(), 0);
    EXPECT_THAT(visit.game.loops(), ElementsAre("ColorFill.mp3"));
    visit.child.lift();
    EXPECT_THAT(visit.game.loops(), IsEmpty());
}

TEST(Dentist, BackKeyStopsTheToolsLoopAndNothingElse)
{
    for (const auto& [step, tip, loop] :
         {std::tuple{Step::Drill, drillTip, "Latest_Dentist_drill.mp3"}, {Step::Fill, spatulaTip, "ColorFill.mp3"}}) {
        Appointment visit;
        visit.playTo(step);
        // Leaves the finger down, so the loop is still playing when the back key is pressed.
        visit.movesToFinishSpot(tip);
        ASSERT_THAT(visit.game.loops(), Contains(loop));

        visit.game.takeEvents();
        visit.game.back();
        EXPECT_EQ(visit.game.sceneName(), "MainMenu");
        EXPECT_THAT(visit.game.loops(), Not(Contains(loop)));
        EXPECT_THAT(visit.game.takeEvents(), testing::AllOf(Contains("host:IntertialCall"), Not(Contains("stop-all"))));
    }
}

} // namespace
} // namespace clinic
