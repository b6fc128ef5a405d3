/*
 * Plays the foot room and checks how many moves the rubbing takes, which touches are refused and
 * how long the waits last. Tests reach a step through playTo, then steer the tool by its tip and
 * not by the finger: aimAt measures where the tip hangs and works out the finger position that
 * brings it onto a target. Results are read from sprites, the current step, events and loops.
 */
#include "rooms/FootScreen.h"

#include "support/Playing.h"

namespace clinic {
namespace {

using enum FootScreen::Step;

constexpr auto ringPicture = "Indecatior_1.png";
// The tool's tip is the last sprite with this picture; the spot where a splinter is dropped has
// the same one.
constexpr auto unseenBox = "Ear_Screen_girl_face_eye.png";

struct FootRoom : testing::Test {
    Game game;
    Child child{game};

    FootRoom() { game.open("FootScreen"); }

    FootScreen::Step step() const { return dynamic_cast<const FootScreen&>(game.scene()).currentStep(); }

    void playTo(FootScreen::Step wanted)
    {
        child.playUntil([&] { return step() == wanted; });
        child.lift();
    }

    /// Starts a drag well away from every ring, and returns where the finger puts the tool's tip on the target.
    Vec2 aimAt(const Node& target)
    {
        constexpr Vec2 corner{630, 10};
        // Pressing one unit beside the corner makes the move that follows a real one, so the tool
        // hangs at the finger before its tip is measured.
        child.press(corner + Vec2{1, 0});
        child.moveTo(corner);
        // The tip keeps its distance from the finger, so the finger goes to the target plus the
        // corner minus the tip. With the tip at {600, 60}, a target at {300, 500} needs the finger
        // at {330, 450}. The finger is still down on return.
        return centreOf(target) + corner - centreOf(*child.all(unseenBox).back());
    }

    void touchWithTip(const Node& target)
    {
        child.moveTo(aimAt(target));
        child.lift();
    }
};

TEST(FootCare, HealsEveryHurtAndResumesTheExaminationInEveryWindow)
{
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(size.x);
        Game game({.size = size});
        Child child(game);
        const auto loopsBefore = game.loops();
        game.takeEvents();
        game.open("FootScreen");
        EXPECT_THAT(game.takeEvents(), ElementsAre("host:BannerShow_Header", "host:IntertialCall"));

        const auto& room = dynamic_cast<const FootScreen&>(game.scene());
        child.playUntil([&] { return room.currentStep() == Celebrate; });
        // The celebration lasts about five seconds: at 4.9 the foot can still be inspected, 0.2
        // later the room has been left.
        game.wait(4.9f);
        std::vector<std::string> leftOnFoot;
        child.find("FootCareScreen_foot.png").visit([&](const Node& node) {
            if (child.sees(node))
                leftOnFoot.push_back(dynamic_cast<const Sprite&>(node).picture());
        });
        EXPECT_THAT(leftOnFoot, ElementsAre("FootCareScreen_foot.png"));
        EXPECT_EQ(game.loops(), loopsBefore);

        game.wait(0.2f);
        EXPECT_EQ(game.sceneName(), "PlayScreen");
        EXPECT_EQ(game.get("ToolIndex_Main"), 200);
    }
}

TEST_F(FootRoom, EachRubbedMarkTakesItsNumberOfMoves)
{
    struct Case {
        FootScreen::Step step;
        const char* mark;
        int moves;
    };
    // The rows follow the order of the steps, as a single room is played forward through them.
    for (const auto& [rubbing, picture, expected] : {
             Case{WipeDust, "FootCareScreen_Dust_1.png", 46},
             Case{CoolToes, "FootCareScreen_sujan_ice_1.png", 46},
             Case{CleanWounds, "FootCareScreen_cotton_injury_1.png", 46},
             Case{Spray, "FootCareScreen_Sujan_1.png", 23},
             Case{RubCream, "FootCareScreen_hill.png", 47},
         }) {
        playTo(rubbing);
        const Sprite& mark = child.find(picture);
        const Vec2 finger = aimAt(mark);
        int moves = 0;
        // The finger shifts by one unit on every other move so that no move repeats the last
        // position; the limit of 100 ends the loop for a mark that never goes.
        for (; mark.visible() && moves < 100; ++moves)
            child.moveTo(finger + Vec2(moves % 2, 0));
        EXPECT_EQ(moves, expected) << picture;
    }
}

TEST_F(FootRoom, ATipOnTwoRingsRubsOnlyTheFirstMark)
{
    playTo(CoolToes);
    const Sprite& second = child.find("FootCareScreen_sujan_ice_2.png");
    const Sprite& third = child.find("FootCareScreen_sujan_ice_3.png");
    // Half the way from the second mark's centre to the third's puts the tip on both rings. The
    // assertion makes sure of the third ring, and the opacities then show that the second mark
    // alone was rubbed.
    child.moveTo(aimAt(second) + (centreOf(third) - centreOf(second)) / 2.0f);
    ASSERT_TRUE(child.all(ringPicture).at(2)->meets(*child.all(unseenBox).back()));
    EXPECT_EQ(second.opacity(), 250);
    EXPECT_EQ(third.opacity(), 255);
}

TEST_F(FootRoom, ASplinterStaysInTheTweezersUntilItReachesTheTray)
{
    playTo(PullSplinter);
    child.moveTo(aimAt(child.find("FootCareScreen_Wooden_3.png")) + Vec2{60, 0}); // Clear of its neighbour's ring.
    child.lift();
    game.wait(2);
    EXPECT_EQ(step(), DropSplinter);

    // Two sprites share the picture: the first lies on the tray, the last is in the tweezers, and
    // dropping the splinter swaps which one is shown.
    const Sprite& onTray = *child.all("FootCareScreen_clipper_1.png").front();
    const Sprite& held = *child.all("FootCareScreen_clipper_1.png").back();
    EXPECT_TRUE(held.shown() && !onTray.shown());
    touchWithTip(child.find(unseenBox));
    EXPECT_TRUE(onTray.shown() && !held.shown());

    game.wait(2);
    EXPECT_EQ(step(), PullSplinter);
}

TEST_F(FootRoom, AnInjectionShutsOutTouchesWhileItLasts)
{
    playTo(Inject);
    const Sprite& first = child.find("FootCareScreen_Injection_injury_1.png");
    const Sprite& second = child.find("FootCareScreen_Injection_injury_2.png");
    // Worked out before the first injection, since aimAt drags the tool itself and could not do so
    // while touches are shut out.
    const Vec2 overSecond = aimAt(second);
    touchWithTip(first);
    child.press(overSecond + Vec2{1, 0});
    child.moveTo(overSecond);
    child.lift();
    game.wait(1);
    EXPECT_FALSE(first.visible());
    EXPECT_TRUE(second.visible());
    EXPECT_TRUE(game.scene().listening());
}

TEST_F(FootRoom, EachBandageIsTakenFromTheBoxAndTheClockThenRunsItsTime)
{
    playTo(StickFirstBandage);
    const Sprite& upper = child.find("FootCareScreen_Banduge_injury_1.png");
    const Sprite& lower = child.find("FootCareScreen_Banduge_injury_2.png");
    touchWithTip(lower);
    child.drag(centreOf(lower), centreOf(upper));
    EXPECT_TRUE(upper.visible());
    EXPECT_TRUE(child.sees("Hand1_1.png"));

    child.tap(child.find("FootCareScreen_thump_banduge.png"));
    touchWithTip(lower);
    EXPECT_EQ(step(), StickSecondBandage);
    touchWithTip(upper);

    game.wait(4.7f);
    EXPECT_TRUE(child.sees("FootCareScreen_clock.png"));
    game.wait(0.3f);
    game.takeEvents();
    // Five seconds in, the cotton does not answer yet; the room comes to TakeCotton without this
    // tap being used up.
    child.tap(child.find("FootCareScreen_Cotton.png"));
    game.wait(2);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    EXPECT_EQ(step(), TakeCotton);
}

TEST_F(FootRoom, TheSprayHissesOnlyWhileTheFingerIsDownAndTheBackKeyEndsIt)
{
    playTo(Spray);
    // Kept as a reference because the picture changes while spraying, and a search by this name
    // would then miss the bottle.
    const Sprite& bottle = child.find("FootCareScreen_spery2.png");
    child.press({600, 100});
    game.takeEvents();
    child.slideTo({500, 100});
    EXPECT_THAT(game.takeEvents(), ElementsAre("loop:SpreySound.mp3"));
    EXPECT_EQ(bottle.picture(), "FootCareScreen_sprey1.png");

    child.lift();
    game.wait(0.7f);
    EXPECT_THAT(game.loops(), Not(Contains("SpreySound.mp3")));
    EXPECT_EQ(bottle.picture(), "FootCareScreen_spery2.png");

    child.press({600, 100});
    child.slideTo({500, 100});
    EXPECT_THAT(game.loops(), Contains("SpreySound.mp3"));
    // The loop is still running here, so leaving the room has to end it.
    game.back();
    EXPECT_EQ(game.sceneName(), "MainMenu");
    EXPECT_THAT(game.loops(), Not(Contains("SpreySound.mp3")));
    EXPECT_EQ(game.get("ToolIndex_Main"), 0);
}

} // namespace
} // namespace clinic
