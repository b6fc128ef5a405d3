/*
 * Plays the ambulance drive frame by frame in a simulated game and checks what a player would see
 * and hear: countdown, road, steering, bumps, passing vehicles and the finish. Most tests use a
 * fixture that has the drive already open and count their seconds from its start, so the waits
 * within a test must run forward. The tests over several window sizes build a game of their own
 * for each size.
 */
#include "engine/Label.h"
#include "support/Playing.h"

#include <algorithm>
#include <set>

namespace clinic {
namespace {

constexpr auto raisedArrow = "AmbulanceRace_arrow.png";
constexpr auto pressedArrow = "AmbulanceRace_arrow_Press.png";
constexpr auto truck = "AmbulanceRace_trauck2.png";
constexpr auto train = "AmbulanceRace_train_brige.png";
constexpr auto bumpSound = "sound:MenuOpen.mp3";
constexpr Vec2 leftArrow{150, 65};
constexpr Vec2 rightArrow{490, 65};

/// From the bottom.
std::vector<const Sprite*> tilesOf(const Child& child)
{
    auto tiles = child.all("AmbulanceRace_bg_1.png");
    std::ranges::copy(child.all("AmbulanceRace_bg_2.png"), std::back_inserter(tiles));
    // Sorted afresh at each call, because a tile that goes back on top changes the order.
    std::ranges::sort(tiles, {}, [](const Sprite* tile) { return tile->position().y; });
    return tiles;
}

// Both members are built before the constructor's body opens the scene, and the child needs the
// game, so their order matters.
struct Drive : testing::Test {
    Drive() { game.open("AmbulanceRacing"); }

    const Sprite& car(int number) const { return child.find("AmbulanceRace_car_" + std::to_string(number) + ".png"); }
    const Sprite& ambulance() const { return car(0); }

    /// Waits until that many seconds after the scene opened.
    void waitUntil(float seconds) { game.wait(seconds - static_cast<float>(game.frames()) / Game::framesASecond); }

    Game game;
    Child child{game};
};

TEST(DriveJourney, LeadsFromThePlayButtonToTheBagWithSteeringAndABump)
{
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(size);
        Game game({.size = size});
        Child child(game);
        child.finishScene();
        // Looked up after the title has been finished, when the drive's sprites exist.
        const Sprite& ambulance = child.find("AmbulanceRace_car_0.png");
        // Plays on until the ambulance is more than 50 from the middle of the window, which proves
        // that steering took place before the scene is finished.
        child.playUntil([&] { return std::abs(ambulance.position().x - size.x / 2) > 50; });
        child.finishScene();

        EXPECT_EQ(game.sceneName(), "Kits_Screen");
        EXPECT_THAT(game.takeEvents(), testing::IsSupersetOf({bumpSound, "sound:cheer_star.mp3"}));
    }
}

TEST(DriveRoad, CoversTheWindowWithoutAGapAndVariesItsTiles)
{
    for (const Vec2 size : windowSizes) {
        Game game({.size = size});
        const Child child(game);
        std::set<std::pair<bool, bool>> mirrorings;
        for (game.open("AmbulanceRacing"); game.sceneName() == "AmbulanceRacing"; game.frame()) {
            const auto tiles = tilesOf(child);
            // A tile goes back on top in the very frame in which the next one reaches the window's lower edge.
            ASSERT_LE(tiles[0]->box().min.y, 0.1f) << size << " frame " << game.frames();
            // Together with the check above this follows the two lowest tiles: the first must
            // reach the window's lower edge and the second must sit right on top of it. The
            // assertions end the test at the first bad frame instead of reporting each later one.
            ASSERT_NEAR(tiles[0]->box().max.y, tiles[1]->box().min.y, 0.1f) << size << " frame " << game.frames();
            mirrorings.emplace(tiles[0]->flippedX(), tiles[0]->flippedY());
        }
        // Two flips give four combinations; at least three must have turned up on the lowest tile
        // during one drive.
        EXPECT_GE(mirrorings.size(), 3);
    }
}

TEST_F(Drive, CountsDownBeforeTheRoadMoves)
{
    // The cast to a reference throws if the last child is not a label, so a changed order fails
    // here and not in the text checks.
    const auto& label = dynamic_cast<const Label&>(*child.all("").back());
    waitUntil(0.3f);
    // The words are sampled at 0.3, 0.85, 1.4 and 1.95 seconds. The last wait ends at 2.5, when
    // the label must be gone and the road moving.
    for (const char* word : {"3", "2", "1", "Go"}) {
        EXPECT_EQ(label.text(), word);
        EXPECT_TRUE(label.shown());
        EXPECT_EQ(tilesOf(child)[0]->position().y, 0);
        game.wait(0.55f);
    }
    EXPECT_FALSE(label.shown());
    EXPECT_LT(tilesOf(child)[0]->position().y, 0);
}

TEST_F(Drive, ArrowsSteerUpToTheKerbsUntilAnyFingerLifts)
{
    // Pressed at the very start, so this also shows that steering already works during the
    // countdown.
    game.down(leftArrow);
    EXPECT_TRUE(child.find(pressedArrow).flippedX());
    game.wait(1.5f);
    // The kerbs lie 165 points either side of the middle: 320 - 165 = 155 here and 320 + 165 = 485
    // on the right.
    EXPECT_EQ(ambulance().position().x, 155);
    game.up(leftArrow);

    waitUntil(3.8f);
    // By now the ambulance is back in the middle, so the turn to the right starts from 320.
    EXPECT_EQ(ambulance().position(), Vec2(320, 280));
    game.down(rightArrow);
    game.wait(1.5f);
    EXPECT_EQ(ambulance().position().x, 485);
    game.up(rightArrow);

    game.down(leftArrow);
    // The first finger stays on the arrow while a second one touches elsewhere and lifts. That
    // lift alone must end the steering and raise both arrows.
    game.down(designCentre, 1);
    game.up(designCentre, 1);
    const float x = ambulance().position().x;
    game.wait(0.5f);
    EXPECT_EQ(ambulance().position().x, x);
    EXPECT_EQ(child.all(raisedArrow).size(), 2);
}

TEST_F(Drive, ABumpKnocksTheCarBackOnceAndHoldsOnlyTheSteering)
{
    const Sprite& blueCar = car(4);
    waitUntil(10);
    float carBefore = 0;
    // The tag leaves 1 in the frame of the bump, so the loop ends with the height from just before
    // it in carBefore and the height after it in the sprite.
    for (; blueCar.tag() == 1; game.frame())
        carBefore = blueCar.position().y;
    // The tolerance of 3 leaves room for other movement of the car within that one frame.
    EXPECT_NEAR(carBefore - blueCar.position().y, 100, 3);

    const float carAfter = blueCar.position().y;
    game.down(rightArrow);
    game.wait(0.6f);
    // The arrow has been held for 0.6 seconds without effect, while the car has gone on falling
    // behind by more than 80. A tenth of a second later the steering answers.
    EXPECT_EQ(ambulance().position().x, 320);
    EXPECT_LT(blueCar.position().y, carAfter - 80);
    game.wait(0.1f);
    EXPECT_EQ(ambulance().position().x, 335);
    game.up(rightArrow);

    waitUntil(17);
    // No events were taken earlier in this test, so the count includes the first bump. The car
    // must also have its tag and scale back by now.
    EXPECT_THAT(game.takeEvents(), Contains(bumpSound).Times(2));
    EXPECT_EQ(blueCar.tag(), 1);
    EXPECT_EQ(blueCar.scale(), Vec2(1.15f));
}

TEST_F(Drive, TrucksAndTrainsChangeSidesAtEveryPassAndStayAwayFromTheFinish)
{
    std::string passes;
    std::set<int> seen;
    for (; game.sceneName() == "AmbulanceRacing"; game.frame()) {
        for (const auto& [picture, word] : {std::pair{truck, "truck"}, std::pair{train, "train"}}) {
            ASSERT_LE(child.all(picture).size(), 1);
            // A vehicle is noted once, in the first frame in which it is seen. Ids are remembered
            // and not addresses, since a later sprite could be given the memory of a removed one.
            if (const Sprite* vehicle = child.sees(picture); vehicle && seen.insert(vehicle->id()).second)
                passes += word + std::string(vehicle->flippedX() ? "> " : "< ");
        }
    }
    // The trucks read > < > < and the trains < > <. The whole text is compared, so an extra pass
    // near the finish would fail as well.
    EXPECT_EQ(passes, "truck> train< truck< train> truck> train< truck< ");
    EXPECT_EQ(game.get("Bridge"), 0);
    EXPECT_EQ(game.get("Train_Bridge"), 1);
}

TEST_F(Drive, OddStoredSidesStillAlternate)
{
    // The fixture has already opened the scene, so these values count only if the sides are read
    // when a vehicle sets out. The first train then comes flipped, unlike the one in the test
    // above.
    game.set("Bridge", 5);
    game.set("Train_Bridge", 5);
    waitUntil(11);
    EXPECT_TRUE(child.find(truck).flippedX());
    EXPECT_TRUE(child.find(train).flippedX());
    EXPECT_EQ(game.get("Bridge"), 1);
    EXPECT_EQ(game.get("Train_Bridge"), 0);
}

TEST_F(Drive, AtTheFinishTheRoadStopsTheArrowsGoDeadAndEveryoneDrivesOff)
{
    waitUntil(34.2f);
    EXPECT_EQ(child.find("AmbulanceRace_start-and-end-point.png").position(), Vec2(320, 800));
    // Car 3 waits above the window's upper edge, which is at 1136.
    EXPECT_EQ(car(3).position(), Vec2(284, 1350));
    const Vec2 roadAtFinish = tilesOf(child)[0]->position();
    const float carAtFinish = car(2).position().y;
    // Discards the sounds of the drive, so that the cheer below must be the only one after the
    // finish.
    game.takeEvents();

    // The finger stays down to the end, yet the ambulance must keep to x 320 as it drives out of
    // sight.
    game.down(leftArrow);
    waitUntil(36);
    EXPECT_EQ(tilesOf(child)[0]->position(), roadAtFinish);
    EXPECT_GT(car(2).position().y, carAtFinish);
    EXPECT_EQ(ambulance().position().x, 320);
    EXPECT_FALSE(child.sees(ambulance()));
    EXPECT_THAT(game.takeEvents(), ElementsAre("sound:cheer_star.mp3"));
    waitUntil(36.2f);
    EXPECT_EQ(game.sceneName(), "Kits_Screen");
}

TEST_F(Drive, TheBackKeyDoesNothingAndTheSkipButtonOpensTheBag)
{
    game.wait(1);
    // Emptied first, so that anything found after the back key must come from it.
    game.takeEvents();
    game.back();
    EXPECT_EQ(game.sceneName(), "AmbulanceRacing");
    EXPECT_THAT(game.takeEvents(), IsEmpty());

    child.tap(child.find("Skip_button_1.png"));
    // Skipping must sound at once, ahead of whatever the next scene plays.
    EXPECT_EQ(game.takeEvents().at(0), "sound:10 - tools selcet.mp3");
    EXPECT_EQ(game.sceneName(), "Kits_Screen");
}

} // namespace
} // namespace clinic
