/*
 * Plays the scene Kits_Screen with simulated touches and checks what can then be seen, what was
 * reported as events, and which scene follows. Most tests build a Bag, which opens the scene in a
 * game of its own. Those about tools call open() and then place(), and read the outcome from
 * sprites that show the same picture in the bag, on the tray and as a silhouette. Events pile up
 * in the game until takeEvents() hands them over, so a test empties the queue just before the step
 * whose events it judges.
 */
#include "engine/Particles.h"
#include "support/Playing.h"

#include <algorithm>
#include <random>

namespace clinic {
namespace {

// Tests pick tools by index, so the order matters: tools[3] is the one expected to give no
// sparkles, and the reversed list is the first order in which the bag is finished.
constexpr std::array tools{"Tool5.png",     "Tool7.png", "Tool9.png",      "Tool4.png", "Stethoscope_Tray.png",
                           "Tool3Icon.png", "Tool8.png", "Tool1_Tray.png", "Tool6.png"};

// The game must be declared before the child, because members are initialised in that order and
// the child is built from the game.
struct Bag {
    Game game;
    Child child{game};

    Bag() { game.open("Kits_Screen"); }

    // One picture name finds three sprites, and these accessors rely on their order in the scene:
    // bag, tray, silhouette.
    const Sprite& inBag(const char* tool) const { return *child.all(tool).at(0); }
    const Sprite& onTray(const char* tool) const { return *child.all(tool).at(1); }
    const Sprite& silhouette(const char* tool) const { return *child.all(tool).at(2); }
    // A silhouette that has faded to zero opacity is the sign that its tool has arrived.
    bool isPlaced(const char* tool) const { return silhouette(tool).opacity() == 0; }

    // Playing can stop in the middle of a touch, so the finger is lifted before the wait. A short
    // wait such as 0.3 s leaves the tray still sliding, which one test below needs.
    void open(float thenWait = 1.3f)
    {
        child.playUntil([&] { return child.sees("Bag_open.png"); });
        child.lift();
        game.wait(thenWait);
    }

    // Both ends of the drag are worked out before it starts. The wait afterwards gives the game
    // time to finish the move, since callers check the result at once.
    void place(const char* tool)
    {
        child.drag(centreOf(inBag(tool)), centreOf(silhouette(tool)));
        game.wait(1.4f);
    }
};

TEST(DoctorsBag, FollowsTheDriveAndLeadsToTheHubAtEveryWindowSize)
{
    for (const Vec2 size : windowSizes) {
        Game game({.size = size});
        Child child(game);
        child.playUntil([&] { return game.sceneName() == "Kits_Screen"; });
        child.finishScene();
        EXPECT_EQ(game.sceneName(), "PlayScreen") << size;
    }
}

TEST(DoctorsBag, SilencesTheSirenAndCanBeLeftByButtonOrKey)
{
    Bag bag;
    EXPECT_THAT(bag.game.loops(), IsEmpty());
    EXPECT_THAT(bag.game.takeEvents(), testing::IsSupersetOf({"host:BannerShow_Footer", "host:IntertialCall"}));

    bag.child.tap(bag.child.find("BT_Back.png"));
    EXPECT_EQ(bag.game.sceneName(), "MainMenu");
    // The button is heard before the host is called; leaving by key, further down, has the host
    // call as its first event.
    const auto byButton = bag.game.takeEvents();
    EXPECT_EQ(byButton.front(), "sound:MenuOpen.mp3");
    EXPECT_EQ(byButton.back(), "host:IntertialCall");

    bag.game.open("Kits_Screen");
    bag.game.takeEvents();
    bag.game.back();
    EXPECT_EQ(bag.game.sceneName(), "MainMenu");
    EXPECT_EQ(bag.game.takeEvents().front(), "host:IntertialCall");
}

TEST(DoctorsBag, OpensOnlyAfterTheLeftLatchAndThenTheRight)
{
    Bag bag;
    const auto latches = bag.child.all("Bag_Close_Lock2.png");
    const Sprite& lid = bag.child.find("Bag_Close.png");
    bag.game.takeEvents();
    // The right latch comes first here, and neither it nor the lid may respond, not even with a
    // sound.
    bag.child.tap(*latches[1]);
    bag.child.tap(lid);
    EXPECT_THAT(bag.game.takeEvents(), IsEmpty());

    // After the left latch alone the lid still stays shut, and releasing the right one does not
    // open it either: that takes one more tap on the lid.
    bag.child.tap(*latches[0]);
    bag.child.tap(lid);
    bag.child.tap(*latches[1]);
    EXPECT_EQ(lid.picture(), "Bag_Close.png");
    EXPECT_FALSE(bag.inBag(tools[0]).visible());
    bag.child.tap(lid);
    EXPECT_EQ(lid.picture(), "Bag_open.png");
}

TEST(DoctorsBag, CanBeFinishedWithItsToolsInAnyOrder)
{
    // The first order empties the bottom while the lid is still full, which must not send the tray away.
    auto order = tools;
    std::ranges::reverse(order);
    for (unsigned round = 0; round < 20; ++round) {
        SCOPED_TRACE(testing::PrintToString(order));
        Bag bag;
        bag.open();
        for (const auto* tool : order) {
            bag.place(tool);
            ASSERT_TRUE(bag.isPlaced(tool)) << tool;
        }
        EXPECT_THAT(bag.game.takeEvents(), Contains("sound:perfect-04.mp3"));
        bag.child.finishScene();
        EXPECT_EQ(bag.game.sceneName(), "PlayScreen");
        // Seeding with the round number repeats the same orders on each run. The shuffle stands at
        // the end so that round 0 plays the reversed list.
        std::ranges::shuffle(order, std::mt19937(round));
    }
}

TEST(DoctorsBag, APlacedToolSparklesOnTheTrayButTheMirrorDoesNot)
{
    Bag bag;
    bag.open();
    const auto sparkles = [&] {
        int count = 0;
        bag.game.scene().visit([&](const Node& node) {
            if (const auto* burst = dynamic_cast<const Particles*>(&node);
                burst && burst->file() == "explosion_0.plist")
                ++count;
        });
        return count;
    };
    bag.game.takeEvents();
    // The sound proves that this tool was really placed, so the count of zero cannot come from a
    // drag that missed.
    bag.place(tools[3]);
    EXPECT_EQ(sparkles(), 0);
    EXPECT_THAT(bag.game.takeEvents(), Contains("sound:Excellent.mp3"));
    bag.place(tools[0]);
    EXPECT_EQ(sparkles(), 1);
}

TEST(DoctorsBag, AToolThatWentBackCannotBePlacedUntilItIsTakenAgain)
{
    Bag bag;
    bag.open();
    const auto* tool = tools[0];
    // A tap takes the tool and lets go of it on the spot, which sends it back into the bag and
    // hides its other two sprites.
    bag.child.tap(bag.inBag(tool));
    EXPECT_TRUE(bag.inBag(tool).visible());
    EXPECT_FALSE(bag.onTray(tool).visible() || bag.silhouette(tool).visible());

    // This drag ends on the silhouette but does not start on the tool, so nothing may be placed.
    bag.child.drag({320, 20}, centreOf(bag.silhouette(tool)));
    EXPECT_FALSE(bag.isPlaced(tool));
    bag.place(tool);
    EXPECT_TRUE(bag.isPlaced(tool));
}

TEST(DoctorsBag, AToolCarriedOffByTheSlidingTrayGoesBackWhenAnotherIsTaken)
{
    Bag bag;
    // The finger holds the tool while the tray slides on beneath it. After the lift the tool is
    // still missing from the bag, and taking another one has to bring it back.
    bag.open(0.3f);
    bag.child.press(centreOf(bag.inBag(tools[0])));
    bag.game.wait(1);
    bag.child.lift();
    ASSERT_FALSE(bag.inBag(tools[0]).visible());

    bag.place(tools[1]);
    EXPECT_TRUE(bag.inBag(tools[0]).visible());
    EXPECT_FALSE(bag.silhouette(tools[0]).visible());
}

} // namespace
} // namespace clinic
