/*
 * Tests both parts of the X-ray room: scanning the body for cracks, then putting loose bones in
 * their places. XRayRoom holds the game, the child and the helpers; fixture tests use it with
 * default options, while others build one per window size or with real graphics. A scan goes from
 * switching on, through holding the machine by its grip, to a release over a crack. The stored
 * numbers SkeletonRandom and point_Random select the layout.
 */
#include "rooms/X_Ray_Screen.h"
#include "support/Playing.h"

namespace clinic {
namespace {

using Step = X_Ray_Screen::Step;

constexpr auto hum = "XrayMoving.mp3";
constexpr auto offSwitch = "XRayScreen_switch_off.png";
constexpr auto onSwitch = "XRayScreen_switch_on.png";

/// At the design size, window points are the body panel's.
struct XRayRoom {
    Game game;
    Child child{game};

    explicit XRayRoom(GameOptions options = {}) : game(std::move(options)) {}

    Step step() const { return dynamic_cast<const X_Ray_Screen&>(child.scene()).currentStep(); }
    const Sprite& machine() const { return *child.all("XRayScreen_X_Ray_machine.png").back(); }
    const Sprite& grip() const { return *child.all(onSwitch).back(); }

    void enterAndSwitchOn()
    {
        game.open("X_Ray_Screen");
        // The switch needs this long to arrive; at one second it is still on its way.
        game.wait(1.2f);
        child.tap(child.find(offSwitch));
    }

    void holdMachineAt(float height)
    {
        child.press(centreOf(grip()));
        // The finger stays down, so the caller decides where to release. The machine takes the
        // finger's y and keeps its own x: {585, 470} puts it at {349, 470}.
        child.slideTo({585, height});
    }

    void openPuzzle()
    {
        game.open("X_Ray_Screen");
        child.playUntil([this] { return child.sees("XRay_Puzzle_panel.png"); });
    }

    /// Numbered from 1, top to bottom.
    std::vector<int> ringsInPlay() const
    {
        std::vector<int> numbers;
        int number = 0;
        // Rings not in play are counted too, so a number stands for a place: with the second ring
        // hidden, the third is still 3.
        for (const Sprite* ring : child.all("Indicator.png"))
            if (++number; ring->visible())
                numbers.push_back(number);
        return numbers;
    }

    const Sprite& looseBone(int number) const
    {
        return *child.all("XRay_Puzzle_part_" + std::to_string(number) + ".png").back();
    }

    std::vector<int> trayFromTheLeft() const
    {
        std::vector<int> bones{1, 2, 3, 4, 5};
        // Sorts the bone numbers by where each bone lies, so {5, 4, 1, 3, 2} means that bone 5 is
        // leftmost.
        std::ranges::sort(bones, {}, [this](int number) { return looseBone(number).position().x; });
        return bones;
    }
};

struct XRay : testing::Test, XRayRoom {};

TEST(XRayRoad, EveryStoredLayoutIsWonInEveryWindow)
{
    for (const Vec2 size : windowSizes) {
        // Four values of one number times five of the other: layout 7 is SkeletonRandom 3 and
        // point_Random 1.
        for (int layout = 0; layout < 20; ++layout) {
            SCOPED_TRACE(testing::Message() << size << " layout " << layout);
            XRayRoom room({.size = size});
            room.game.set("SkeletonRandom", layout % 4);
            room.game.set("point_Random", layout / 4);
            room.game.open("X_Ray_Screen");
            room.child.finishScene();
            EXPECT_EQ(room.game.sceneName(), "FootScreen");
            EXPECT_EQ(room.game.get("ToolIndex_Main"), 200);
        }
    }
}

TEST_F(XRay, CracksAndTrayChangeFromVisitToVisit)
{
    using Numbers = std::vector<int>;
    // Each row is one visit, rings then tray, and depends on the visits before it, since one game
    // reopens the room. The sixth tray equals the first while its rings differ, so the two do not
    // repeat in step.
    const std::vector<std::pair<Numbers, Numbers>> visits{{{1, 2, 3}, {1, 2, 3, 4, 5}}, {{2, 4, 5}, {2, 4, 1, 5, 3}},
                                                          {{1, 3, 5}, {5, 4, 1, 3, 2}}, {{2, 4, 5}, {5, 4, 3, 2, 1}},
                                                          {{2, 4, 5}, {1, 5, 4, 3, 2}}, {{1, 3, 5}, {1, 2, 3, 4, 5}}};
    for (const auto& [rings, tray] : visits) {
        game.open("X_Ray_Screen");
        EXPECT_EQ(ringsInPlay(), rings);
        EXPECT_EQ(trayFromTheLeft(), tray);
    }
}

TEST_F(XRay, DamagedStoredLayoutsStillGiveARoomThatCanBeWon)
{
    // One value below and one above the stored layouts, for both numbers.
    for (const int damaged : {-1, 5}) {
        game.set("SkeletonRandom", damaged);
        game.set("point_Random", damaged);
        game.open("X_Ray_Screen");
        EXPECT_THAT(ringsInPlay(), ElementsAre(1, 2, 3));
        EXPECT_THAT(trayFromTheLeft(), ElementsAre(1, 2, 3, 4, 5));
        EXPECT_EQ(game.get("SkeletonRandom"), 1);
        EXPECT_EQ(game.get("point_Random"), damaged);
        child.finishScene();
        EXPECT_EQ(game.sceneName(), "FootScreen");
    }
}

TEST_F(XRay, SkippingStopsTheHumAndNothingElse)
{
    constexpr auto titleSiren = "Ambulance_Sound.mp3";
    enterAndSwitchOn();
    ASSERT_THAT(game.loops(), ElementsAre(titleSiren, hum));

    child.tap(child.find("Skip_button_1.png"));
    EXPECT_EQ(game.sceneName(), "EarScreen");
    EXPECT_THAT(game.loops(), ElementsAre(titleSiren));
}

TEST_F(XRay, ReleaseOverACrackSnapsOntoItAndIgnoresTouchesWhileThePictureIsTaken)
{
    enterAndSwitchOn();
    holdMachineAt(677); // The line touches the rings of both arms.
    game.takeEvents();
    child.lift();
    EXPECT_THAT(ringsInPlay(), ElementsAre(2, 3));

    // Touches are refused now: the machine, released at 677, has moved to 725 on the crack and
    // stays there.
    child.drag(centreOf(grip()), {585, 630});
    child.tap(child.find(onSwitch));
    EXPECT_THAT(machine().position(), isNear({349, 725}));
    game.wait(1.9f);
    EXPECT_EQ(step(), Step::Flash);
    game.wait(0.3f);
    EXPECT_EQ(step(), Step::Scan);
    EXPECT_THAT(game.takeEvents(),
                ElementsAre("stop-all", "sound:camera.mp3", "sound:camera.mp3", "loop:XrayMoving.mp3"));
}

TEST_F(XRay, MachineFollowsOnlyItsGripWithinItsColumn)
{
    enterAndSwitchOn();
    const Sprite& thighRing = *child.all("Indicator.png").at(2);
    holdMachineAt(470);
    EXPECT_TRUE(child.sees(thighRing));

    // Straying to x 300 takes the finger off the grip, so the machine stays at 470 and the lift
    // there takes no picture.
    child.moveTo({300, 440});
    child.lift();
    EXPECT_THAT(machine().position(), isNear({349, 470}));
    EXPECT_THAT(ringsInPlay(), ElementsAre(1, 2, 3));

    holdMachineAt(200);
    EXPECT_FALSE(child.sees(thighRing));
    // A finger at 179 is past the end of the column, so the machine stays at 200.
    child.moveTo({585, 179});
    EXPECT_THAT(machine().position(), isNear({349, 200}));
    child.lift();
    EXPECT_EQ(step(), Step::Scan) << "the foot is whole on this visit";
}

TEST_F(XRay, WobblyTapOnTheArrivingSwitchLeavesTheMachineOnItsColumn)
{
    game.open("X_Ray_Screen");
    game.wait(1);
    const Vec2 finger = centreOf(child.find(offSwitch));
    child.press(finger);
    ASSERT_EQ(step(), Step::Scan);
    // The grip already lies under the pressing finger, so without care the small move that follows
    // would drag the machine while it is still arriving.
    ASSERT_TRUE(grip().isUnder(finger));
    child.moveTo(finger + Vec2{0, 2});
    child.lift();
    game.wait(1);
    EXPECT_THAT(machine().position(), isNear({349, 550}));
}

TEST_F(XRay, BoneFitsOnlyItsOwnPlaceAndTheDemoEndsWithTheFirstFit)
{
    openPuzzle();
    const Sprite& ribs = looseBone(2);
    const Sprite& ribsPlace = child.find("XRay_Puzzle_part_2_.png");
    const Vec2 home = centreOf(ribs);

    child.drag(home, centreOf(child.find("XRay_Puzzle_part_5_.png")));
    EXPECT_THAT(centreOf(ribs), isNear(home));
    EXPECT_TRUE(child.sees("Hand1.png"));

    game.takeEvents();
    child.drag({320, 1000}, centreOf(ribsPlace)); // The ribs are still in hand.
    // The ribs are already in place, so this drag adds no second sound.
    child.drag(home, centreOf(ribsPlace));
    EXPECT_THAT(game.takeEvents(), ElementsAre("sound:item_selection.mp3"));
    EXPECT_TRUE(ribsPlace.shown());
    EXPECT_FALSE(ribs.shown());
    EXPECT_FALSE(child.sees("Hand1.png"));
}

TEST_F(XRay, DemoFingertipStartsOnTheBoneThatItCarries)
{
    openPuzzle();
    // A touch {55, 35} from the bone's centre must still pick it up, or the drag would carry
    // nothing and the hand would stay.
    const Vec2 fingertip = centreOf(looseBone(1)) + Vec2{55, 35};
    child.drag(fingertip, centreOf(*child.all("XRay_Puzzle_part_1.png").front()));
    EXPECT_FALSE(child.sees("Hand1.png"));
}

TEST(XRayPictures, SkeletonShowsOnlyThroughTheGlass)
{
    XRayRoom room({.realGraphics = true});
    room.game.open("X_Ray_Screen");
    room.game.wait(1.2f);
    const Image off = room.game.look();
    room.child.tap(room.child.find(offSwitch));
    const Image on = room.game.look();

    // Comparing the pictures before and after the tap leaves just what switching on altered at a
    // pixel.
    const auto changed = [&](int x, int y) { return on.at(x, y) != off.at(x, y); };
    EXPECT_TRUE(changed(270, 520)) << "her hips, behind the glass";
    EXPECT_FALSE(changed(270, 880)) << "her face";
    EXPECT_FALSE(changed(200, 290)) << "her shin";
    EXPECT_FALSE(changed(62, 392)) << "beside the machine's round corner";
}

} // namespace
} // namespace clinic
