/*
 * Checks the stage around the nodes: switching screens, handing out touches, releasing textures,
 * keeping time and storing settings. Input is queued and delivered with the next frame, so a test
 * can line up several events and see how they are merged or dropped. Listening screens record what
 * they hear, and actions write in the diary which screen was still allowed to run.
 */
#include "support/BareStage.h"

namespace clinic {
namespace {

struct TheStage : BareStage {
    Input& input = stage.input();
};

TEST_F(TheStage, ASwitchWaitsForItsCallbackAndThenTheOldScreenGetsNothingMore)
{
    const Screen* last = nullptr;
    screen.run(sequence(call([&] {
                            // Of several screens presented in one callback the last one wins, and
                            // presenting null changes nothing. The old screen stays the running
                            // one until the callback returns.
                            presentListener(stage).run(note("overtaken"));
                            auto& next = presentListener(stage);
                            next.run(note("new"));
                            last = &next;
                            stage.present(nullptr);
                            EXPECT_EQ(stage.running(), &screen);
                        }),
                        note("rest of the sequence")));
    screen.run(note("other action"));
    frames(1);
    EXPECT_EQ(stage.running(), last);
    EXPECT_THAT(diary, IsEmpty());
    // The new screen's first action waits for the frame after the switch, as on any other screen.
    frames(1);
    EXPECT_THAT(diary, ElementsAre("new"));
}

TEST_F(TheStage, AfterASwitchTheRestOfAFramesTouchesGoToTheNewScreen)
{
    Listener* next = nullptr;
    // The first touch makes the switch, so the second one, queued for the same frame, is heard by
    // a screen that never heard the finger go down.
    screen.onEvent = [&] { next = &presentListener(stage); };
    input.fingerDown(0, {1, 1});
    input.fingerUp(0, {1, 1});
    frames(1);
    EXPECT_THAT(next->heard, ElementsAre("up"));
}

TEST_F(TheStage, EmptyingTheTextureCacheLeavesTexturesInUseAlive)
{
    auto& user = screen.add(sprite("wide.png"));
    // Weak pointers watch the textures without keeping them alive. Emptying the cache ends the
    // unused one, and the other lasts exactly as long as the sprite that shows it.
    const std::weak_ptr used = stage.texture("wide.png");
    const std::weak_ptr unused = stage.texture("small.png");
    stage.emptyTextureCache();
    EXPECT_TRUE(unused.expired());
    EXPECT_FALSE(used.expired());
    user.remove();
    EXPECT_TRUE(used.expired());
}

TEST_F(TheStage, AScreenThatIsNotListeningMissesTheLiftButGetsLaterMovesAndTheBackKey)
{
    screen.setListening(false);
    input.fingerDown(0, {1, 1});
    // The second finger's lift falls in the deaf time and is not delivered later. The first finger
    // stays down, so its next move is heard although its press was not.
    input.fingerDown(1, {2, 2});
    input.fingerUp(1, {2, 2});
    input.backKeyReleased();
    frames(1);
    screen.setListening(true);
    input.fingerMoved(0, {3, 3});
    frames(1);
    EXPECT_THAT(screen.heard, ElementsAre("back", "move"));
}

TEST_F(TheStage, OneMoveIsDeliveredAFrameAndItsPreviousPointIsTheLastDelivered)
{
    input.fingerDown(0, {0, 0});
    for (const float x : {1.f, 2.f, 3.f})
        input.fingerMoved(0, {x, 0});
    // The press of a second finger splits the moves: those to 1, 2 and 3 merge into one before it,
    // and the later ones wait for another frame. The second finger's own move brings no event.
    input.fingerDown(1, {50, 50});
    input.fingerMoved(0, {4, 0});
    input.fingerMoved(1, {60, 60});
    input.fingerMoved(0, {5, 0});
    frames(1);
    EXPECT_THAT(screen.heard, ElementsAre("down", "move", "down"));
    frames(5);
    EXPECT_THAT(screen.heard, ElementsAre("down", "move", "down", "move"));
    // The point before is the last one delivered, 3, and not the skipped 4, so the distances a
    // screen adds up match the finger's whole path.
    EXPECT_EQ(screen.last.previous, Vec2(3, 0));
    EXPECT_EQ(screen.last.point, Vec2(5, 0));
}

TEST_F(TheStage, NeitherTheBackgroundNorAStallMakesAJumpInTime)
{
    auto& node = screen.add(make<Node>());
    node.run(moveTo(1, {60, 0}));
    stage.stopFrames();
    // The move covers 1 a frame. Frames while stopped count for nothing, and the long stall after
    // the restart counts as a single frame, so the node ends at 1.
    frames(100);
    stage.startFrames();
    stage.advance(300);
    EXPECT_THAT(node.position(), isNear({1, 0}));
}

TEST_F(TheStage, SettingsLastWithoutAFlush)
{
    stage.settings().setInteger("Bridge", -7);
    // The key holds characters that have a meaning in XML, so it comes back only if they are
    // escaped on writing and restored on reading.
    stage.settings().setFlag("a <strange> \"key\"", true);
    frames(1);
    // A second Settings on the same storage stands for the next run and sees only what has been
    // written there.
    const Settings nextRun(storage);
    EXPECT_EQ(nextRun.integer("Bridge"), -7);
    EXPECT_TRUE(nextRun.flag("a <strange> \"key\""));
    EXPECT_EQ(nextRun.integer("never written"), 0);
}

TEST_F(TheStage, DamagedSettingsReadAsEmpty)
{
    stage.settings().setInteger("Bridge", 1);
    // The settings are written with the frame, so the file can be read only after it.
    frames(1);
    const auto whole = storage.read("settings.xml").value();
    // The three kinds of damage are a file cut short by six characters, an empty one and a picture
    // in its place. Each must read as 0, not as the stored 1, and without an exception.
    for (const auto& damaged : {whole.substr(0, whole.size() - 6), std::string(), plainPng(3, 3)}) {
        put("settings.xml", damaged);
        EXPECT_EQ(Settings(storage).integer("Bridge"), 0);
    }
}

} // namespace
} // namespace clinic
