/*
 * Plays the ear room step by step and checks its sounds, move counts, timings and scene changes.
 * The fixtures open the room and let the child play up to a step; those for the maze and the wires
 * build on the general one. Results are read from sprites, the current step and the event queue.
 * Taking events empties that queue, so the order of takeEvents, waits and touches decides what a
 * check sees.
 */
#include "rooms/EarScreen.h"
#include "support/Playing.h"

namespace clinic {
namespace {

using Step = EarScreen::Step;
using testing::StartsWith;

constexpr auto hand = "Hand1_1.png";
constexpr auto phone = "mobile_rotate.png";
constexpr auto earZone = "Ear_Screen_girl_face_eye.png";
constexpr auto upperDirt = "Ear_Screen_dirt_2.png";
constexpr auto lowerDirt = "Ear_Screen_dirt_1.png";
constexpr auto selected = "sound:10 - tools selcet.mp3";

struct EarRoom : testing::Test {
    Game game;
    Child child{game};

    EarRoom() { game.open("EarScreen"); }

    Step step() const { return dynamic_cast<const EarScreen&>(game.scene()).currentStep(); }

    void playTo(Step wanted)
    {
        // Playing on may leave a finger down and events queued; both are cleared so that a test
        // starts from rest.
        child.playUntil([&] { return step() == wanted; });
        child.lift();
        game.takeEvents();
    }

    /// Counts the moves with a tool's tip on the target. Only the events of the last one are left to take.
    int movesUntil(const Sprite& target, Vec2 tipOffset, const std::function<bool()>& done)
    {
        // The tip sits at the finger plus tipOffset, so the offset is subtracted: for {150, 110}
        // the finger goes 150 and 110 short of the target.
        const Vec2 finger = windowPointBeside(target, target.position() - tipOffset);
        child.press(finger);
        int moves = 0;
        // The condition is asked before each move, so the count includes the move that fulfilled
        // it; the cap of 1000 ends the loop if that never happens.
        for (; !done() && moves < 1000; ++moves) {
            game.takeEvents();
            child.moveTo(finger);
        }
        return moves;
    }

    int movesToWash(const char* picture)
    {
        const Sprite& dirt = child.find(picture);
        return movesUntil(dirt, {150, 110}, [&] { return !dirt.visible(); });
    }

    std::vector<std::string> eventsWithin(float seconds)
    {
        game.takeEvents();
        game.wait(seconds);
        return game.takeEvents();
    }
};

TEST(EarVisit, HealsEverythingAndResumesTheExaminationInEveryWindow)
{
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(testing::Message() << size);
        Game game({.size = size});
        Child child(game);
        game.takeEvents();
        game.open("EarScreen");
        EXPECT_THAT(game.takeEvents(), ElementsAre("host:BannerShow_Header", "host:IntertialCall"));

        const auto& room = dynamic_cast<const EarScreen&>(game.scene());
        child.playUntil([&] { return room.currentStep() == Step::Cheering; });
        for (const auto* ailment : {"Ear_Screen_redish.png", "Ear_Screen_JointLine_Samll.png",
                                    "Ear_Screen_dirt_3_1.png", upperDirt, lowerDirt})
            EXPECT_FALSE(child.sees(ailment)) << ailment;
        EXPECT_THAT(game.takeEvents(), Not(Contains("sound:Wrong_tap.wav")));

        child.finishScene();
        EXPECT_EQ(game.sceneName(), "PlayScreen");
        EXPECT_EQ(game.get("ToolIndex_Main"), 23);
    }
}

TEST_F(EarRoom, LaserHumsFromItsTapAndClearsThePatchIn51Moves)
{
    playTo(Step::BurnPatch);
    EXPECT_THAT(eventsWithin(3.4f), ElementsAre("sound:Laser_Sound.wav", "sound:Laser_Sound.wav"));

    child.drag({100, 100}, {200, 200});
    EXPECT_TRUE(child.sees(hand));
    EXPECT_EQ(movesUntil(child.find(earZone), {-205, 55}, [&] { return step() != Step::BurnPatch; }), 51);
    EXPECT_FALSE(child.sees(hand));
    EXPECT_THAT(eventsWithin(3), IsEmpty());
    EXPECT_EQ(step(), Step::TakeShower);
}

TEST_F(EarRoom, EachMarkTakes109MovesAndTheLowerOnesPraiseOutlivesTheStep)
{
    playTo(Step::WashDirt);
    EXPECT_EQ(movesToWash(upperDirt), 109);
    child.lift();
    EXPECT_THAT(eventsWithin(1), Contains("sound:shower.mp3"));
    // The shower still sounds in the second after the lift; after this short drag elsewhere it is
    // silent.
    child.drag({100, 100}, {100, 110});
    EXPECT_THAT(eventsWithin(1), IsEmpty());

    EXPECT_EQ(movesToWash(lowerDirt), 109);
    // Here the stop-all comes before the praise, which therefore plays on.
    EXPECT_THAT(game.takeEvents(), ElementsAre("stop-all", StartsWith("sound:")));
    EXPECT_THAT(eventsWithin(2), IsEmpty());
}

TEST_F(EarRoom, UpperMarkWashedLastHasItsPraiseCutShort)
{
    playTo(Step::WashDirt);
    movesToWash(lowerDirt);
    EXPECT_EQ(step(), Step::WashDirt);
    movesToWash(upperDirt);
    // The same two events as for the lower mark, but with the stop-all last, so it silences the
    // praise just started.
    EXPECT_THAT(game.takeEvents(), ElementsAre(StartsWith("sound:"), "stop-all"));
}

TEST_F(EarRoom, BackKeyLeavesForTheTitleWithoutAResumeCode)
{
    playTo(Step::Wires);
    game.back();
    EXPECT_EQ(game.sceneName(), "MainMenu");
    EXPECT_EQ(game.get("ToolIndex_Main"), 0);
}

struct EarMaze : EarRoom {
    EarMaze() { playTo(Step::Maze); }

    // Member initialisers run before the constructor body, so ball and start are read in the
    // freshly opened room, before playTo reaches the maze.
    const Sprite& ball = *child.all("Ear_Screen_ball.png").back();
    const Vec2 start = ball.position();

    // The ball is carried 30 units of y away from the finger: to bring it to {600, 257}, the
    // finger goes to the window point of {600, 227}.
    Vec2 fingerFor(Vec2 ballAt) const { return windowPointBeside(ball, ballAt - Vec2{0, 30}); }

    void pickUpBall()
    {
        // The prompt must be tapped away first, as the ball cannot be carried while it is up.
        child.tap(child.find(phone));
        child.press(centreOf(ball));
    }

    void jumpBallTo(Vec2 point)
    {
        // A position is acted on at the move after the one that set it, so the same point is sent
        // twice.
        child.moveTo(fingerFor(point));
        child.moveTo(fingerFor(point));
    }
};

TEST_F(EarMaze, PromptHoldsTheBallUntilItClosesByItself)
{
    child.press(centreOf(ball));
    jumpBallTo({600, 257});
    EXPECT_THAT(ball.position(), isNear(start));
    game.wait(4.8f);
    EXPECT_TRUE(child.sees(phone));

    // The prompt goes between 4.8 and 5.1 seconds; the finger has been down since before and can
    // now carry the ball without a new press.
    game.wait(0.3f);
    EXPECT_FALSE(child.sees(phone));
    EXPECT_TRUE(child.sees(hand));
    jumpBallTo({600, 257});
    EXPECT_THAT(ball.position(), isNear({600, 257}));
    child.lift();
    EXPECT_THAT(ball.position(), isNear(start));
}

TEST_F(EarMaze, BallThatLeavesTheCorridorIsSentBackOnTheNextMove)
{
    pickUpBall();
    jumpBallTo({600, 310});
    // At y 315 the ball is outside but nothing happens yet; the next move sends it back, even
    // though that move aims inside the corridor.
    child.moveTo(fingerFor({600, 315}));
    EXPECT_THAT(ball.position(), isNear({600, 315}));
    EXPECT_THAT(game.takeEvents(), IsEmpty());

    child.moveTo(fingerFor({600, 257}));
    EXPECT_THAT(ball.position(), isNear(start));
    EXPECT_THAT(game.takeEvents(), ElementsAre("sound:Wrong_tap.wav"));
    EXPECT_FALSE(game.scene().listening());
    game.wait(0.6f);
    EXPECT_TRUE(game.scene().listening());
}

TEST_F(EarMaze, GermsAreCaughtInOrder)
{
    // Reaches the second germ without touching the first, so it has no effect until the first one
    // is caught.
    const Vec2 onSecondGermOnly{440, 435};
    pickUpBall();
    jumpBallTo(onSecondGermOnly);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    jumpBallTo({355, 468});
    EXPECT_THAT(game.takeEvents(), ElementsAre(StartsWith("sound:Jums_Voice_")));

    game.wait(2.1f);
    EXPECT_TRUE(child.sees(hand));
    child.press(centreOf(ball));
    jumpBallTo(onSecondGermOnly);
    game.wait(2.3f);
    EXPECT_EQ(step(), Step::TapEar);
    EXPECT_FALSE(child.sees("Ear_Screen_earprocess1.png"));
    EXPECT_FALSE(child.sees("BlackBG.png"));
}

TEST_F(EarMaze, SkipButtonWorksUnderThePromptAndGivesNoPraise)
{
    child.tap(child.find("Skip_button.png"));
    EXPECT_EQ(step(), Step::TapEar);
    EXPECT_THAT(game.takeEvents(), ElementsAre("sound:BtnSound.mp3"));
    // Six seconds outlast the prompt's own closing time, so a late praise would be noticed.
    EXPECT_THAT(eventsWithin(6), IsEmpty());
    child.finishScene();
    EXPECT_EQ(game.sceneName(), "PlayScreen");
}

struct EarWires : EarRoom {
    EarWires()
    {
        playTo(Step::Wires);
        child.tap(child.find(phone));
    }

    // Gathered before the constructor body runs, thus in the freshly opened room; the pointers are
    // used later, so the sprites have to outlive the steps in between.
    const std::vector<const Sprite*> waypoints = child.all("Ear_Screen_indication_arrow_green.png");

    Vec2 waypoint(std::size_t index) const { return centreOf(*waypoints[index]); }

    std::vector<Vec2> lineEnds() const
    {
        std::vector<Vec2> ends;
        game.scene().visit([&](const Node& node) {
            if (const auto* lines = dynamic_cast<const Lines*>(&node); lines && lines->shown())
                for (const auto& segment : lines->segments())
                    ends.push_back(segment.to);
        });
        return ends;
    }
};

TEST_F(EarWires, LiftWipesTheOpenSegmentUnlessItIsOnTheNextWaypoint)
{
    const Vec2 astray{260, 340};
    child.drag(waypoint(1), waypoint(2));
    EXPECT_THAT(lineEnds(), IsEmpty());

    child.press(waypoint(0));
    child.moveTo(windowPointBeside(*waypoints[0], astray));
    EXPECT_THAT(lineEnds(), ElementsAre(isNear(astray)));
    child.lift();
    EXPECT_THAT(lineEnds(), IsEmpty());
    EXPECT_FALSE(waypoints[0]->visible());

    game.takeEvents();
    // Down and up with no move between them: ending on waypoint 1 is enough to keep the segment.
    game.down(waypoint(0));
    game.up(waypoint(1));
    EXPECT_THAT(game.takeEvents(), ElementsAre(selected));
    // Waypoint 0 is used up, so starting there again adds nothing; the one end stays at waypoint
    // 1, {332, 430}.
    child.drag(waypoint(0), waypoint(2));
    EXPECT_THAT(lineEnds(), ElementsAre(isNear({332, 430})));
    child.drag(waypoint(1), waypoint(2));
    EXPECT_THAT(lineEnds(), ElementsAre(isNear({332, 430}), isNear({332, 256})));
}

TEST_F(EarWires, OneDragMendsAWireAndTheNextWaitsItsTurn)
{
    child.press(waypoint(0));
    for (const std::size_t next : {1, 2, 3})
        child.moveTo(waypoint(next));
    EXPECT_THAT(game.takeEvents(), ElementsAre(selected, selected, selected, selected));
    // Waypoint 4 belongs to the next wire, which does not respond yet.
    child.tap(waypoint(4));
    EXPECT_THAT(game.takeEvents(), IsEmpty());

    game.wait(0.5f);
    EXPECT_TRUE(child.sees("Ear_Screen_wire_1_fullwire.png"));
    EXPECT_THAT(lineEnds(), IsEmpty());
    EXPECT_FALSE(child.sees("Ear_Screen_wire_2_arrow.png"));
    game.wait(1.5f);
    EXPECT_TRUE(child.sees("Ear_Screen_wire_2_arrow.png"));
}

} // namespace
} // namespace clinic
