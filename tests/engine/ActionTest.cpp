/*
 * Checks the timing of actions and timers by counting frames, at 60 to the second. Callbacks write
 * words into the diary, whose order shows what ran and when. Several tests stop one frame short of
 * the end, look, and then take the last frame, so finishing a frame early or late fails. Others
 * change or remove a node while its actions run, sometimes from inside a callback.
 */
#include "support/BareStage.h"

namespace clinic {
namespace {

struct Actions : BareStage {
    Sprite& node = screen.add(sprite("small.png"));
};

TEST_F(Actions, BeginWithTheNextFrameEvenOnAHiddenNode)
{
    node.hide();
    // An action started by a callback waits for the next frame like any other, which is why
    // "inner" comes one frame after "outer" and not with it.
    node.run(call([&] { node.run(note("inner")); }));
    node.run(note("outer"));
    EXPECT_THAT(diary, IsEmpty());
    frames(1);
    EXPECT_THAT(diary, ElementsAre("outer"));
    frames(1);
    EXPECT_THAT(diary, ElementsAre("outer", "inner"));
}

TEST_F(Actions, ThatEndInOneFrameFinishInTheOrderTheyWereStarted)
{
    // 0.7 seconds are 42 frames, so nothing may finish at 41. The second action sits on another
    // node, which shows that the order of starting counts across nodes.
    node.run(sequence(scaleTo(0.7f, 0), note("first")));
    screen.run(sequence(delay(0.7f), note("second")));
    node.run(sequence(moveTo(0.7f, {1, 1}), note("third")));
    frames(41);
    EXPECT_THAT(diary, IsEmpty());
    frames(1);
    EXPECT_THAT(diary, ElementsAre("first", "second", "third"));
}

TEST_F(Actions, LoopsAndChainsOfCallbacksDoNotDrift)
{
    constexpr float lap = 0.107f;
    int looped = 0;
    node.run(forever(delay(lap), call([&] { ++looped; })));
    int chained = 0;
    Callback again = [&] { node.run(sequence(delay(lap), call([&] { ++chained; }), call(again))); };
    again();
    // 6420 frames are 107 seconds, or 1000 laps of 0.107, and one frame is added for rounding. A
    // lap takes 6.42 frames; if the remainder were lost and each lap took 7, only 917 would fit.
    frames(60 * 107 + 1);
    EXPECT_EQ(looped, 1000);
    EXPECT_EQ(chained, 1000);
}

TEST_F(Actions, StartFromThePresentValueAndEndExactlyOnTheTarget)
{
    const Vec2 target{0.1f, 311.13f};
    // The parts start after half a second, and the longest takes 1.5, so "done" is due at frame
    // 120.
    node.run(sequence(delay(0.5f), together(moveTo(1, target), scaleTo(1, 3), fadeTo(1, 0), rotateBy(1.5f, 90)),
                      note("done")));
    // These values are set after run but before the delay is over, and the parts must start from
    // them. At frame 60 they are halfway: scale 2 to 3 gives 2.5 and opacity 100 to 0 gives 50.
    node.setPosition({1000, 7});
    node.setScale(2);
    node.setOpacity(100);
    frames(60);
    EXPECT_THAT(node.scale(), isNear({2.5f, 2.5f}));
    EXPECT_EQ(node.opacity(), 50);
    frames(59);
    EXPECT_EQ(node.position(), target);
    EXPECT_THAT(diary, IsEmpty());
    frames(1);
    EXPECT_EQ(node.rotation(), 90);
    EXPECT_THAT(diary, ElementsAre("done"));
}

TEST_F(Actions, SettingThePositionShiftsTheRestOfAMove)
{
    node.run(moveTo(1, {0, 100}));
    frames(30);
    // Halfway the node is at (0, 50) and is pushed to (15, 40). The remaining (0, 50) of the move
    // is added to that, which ends at (15, 90) and not on the original target.
    node.setPosition(node.position() + Vec2{15, -10});
    frames(30);
    EXPECT_THAT(node.position(), isNear({15, 90}));
}

TEST_F(Actions, ALaterMoveTakesOverWhileTheEarlierKeepsItsTime)
{
    node.run(sequence(moveTo(2, {200, 0}), note("earlier")));
    frames(30);
    // The later move ends at frame 60 and its target holds, though the earlier move runs on. The
    // earlier sequence still needs its full 120 frames before its note is written.
    node.run(moveTo(0.5f, {0, 40}));
    frames(89);
    EXPECT_THAT(diary, IsEmpty());
    frames(1);
    EXPECT_THAT(diary, ElementsAre("earlier"));
    EXPECT_EQ(node.position(), Vec2(0, 40));
}

TEST_F(Actions, AJumpArcsAndLands)
{
    // Two jumps in two seconds take a second each. After 30 frames the node has covered a quarter
    // of the 80 and is at the top of the first arc, 30 high.
    node.run(jumpTo(2, {80, 0}, 30, 2));
    frames(30);
    EXPECT_THAT(node.position(), isNear({20, 30}));
    frames(90);
    EXPECT_EQ(node.position(), Vec2(80, 0));
}

TEST_F(Actions, AnAnimationKeepsItsLastFrame)
{
    node.run(sequence(repeat(2, animate({"small.png", "wide.png"}, 0.5f)), note("done")));
    for (const auto* picture : {"small.png", "wide.png", "small.png", "wide.png"}) {
        // Each picture lasts 30 frames, so after 29 it must still be showing. The one extra frame
        // then changes it.
        frames(29);
        EXPECT_EQ(node.picture(), picture);
        frames(1);
    }
    EXPECT_THAT(diary, ElementsAre("done"));
    EXPECT_EQ(node.size(), Vec2(40, 20));
}

TEST_F(Actions, PausingHoldsANodesOwnActionsAndTimersOnly)
{
    screen.run(note("action"));
    screen.startTimer("timer", 0, [&] { diary.emplace_back("timer"); });
    node.run(note("child"));
    screen.pause();
    frames(5);
    EXPECT_THAT(diary, ElementsAre("child"));
    // Actions run before timers within a frame, and the child's note was not held back by its
    // parent's pause.
    screen.resume();
    frames(1);
    EXPECT_THAT(diary, ElementsAre("child", "action", "timer"));
}

TEST_F(Actions, ACallbackMayStopItsOwnActionOrRemoveItsOwnNode)
{
    // Stopping takes effect inside the running sequence, so neither "stopped" nor a second lap is
    // reached.
    node.run(forever(note("once"), call([&] { node.stopActions(); }), note("stopped")));
    auto& doomed = screen.add(sprite("small.png"));
    // Once the first branch removes the node, the second branch must not write its note, nor may
    // the removed node's child.
    doomed.run(together(sequence(removeSelf(), moveTo(1, {5, 5})), sequence(fadeOut(0), note("removed"))));
    doomed.add(sprite("small.png")).run(note("orphan"));
    frames(3);
    EXPECT_THAT(diary, ElementsAre("once"));
}

TEST_F(Actions, StartingAWaitingTimerRestartsItAndStoppingActionsSparesIt)
{
    int rings = 0;
    node.startTimer("bell", 1, [&] { ++rings; });
    frames(50);
    // The restart at frame 50 replaces the first wait, which would have rung at 60. The bell is
    // now due 60 frames later, and it rings only once in the 200 that follow.
    node.startTimer("bell", 1, [&] { ++rings; });
    node.stopActions();
    frames(59);
    EXPECT_EQ(rings, 0);
    frames(200);
    EXPECT_EQ(rings, 1);
}

TEST_F(Actions, ATimerMayRestartOrStopItselfAndAnIntervalOfZeroIsEveryFrame)
{
    int rings = 0;
    Callback ring = [&] {
        ++rings;
        // Restarting under the same name from inside the callback must not be undone when the
        // callback returns. With 30 frames a ring, 120 frames give 4.
        node.startTimer("bell", 0.5f, ring);
    };
    node.startTimer("bell", 0.5f, ring);
    int ticks = 0;
    node.startRepeatingTimer("tick", 0, [&] {
        if (++ticks == 10)
            node.stopTimer("tick");
    });
    frames(7);
    EXPECT_EQ(ticks, 7);
    frames(113);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(rings, 4);
}

} // namespace
} // namespace clinic
