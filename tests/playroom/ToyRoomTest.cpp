/*
 * Plays the toy room, which asks for one toy after another in a bubble, and checks the toys, the
 * round of requests and the ways out. The toys asked for so far are kept in arr_PlayObject, which
 * is global and outlasts a visit to the room; openAskingFor fills it by hand to decide the next
 * request. A floor toy's tag is 2 while it plays and 1 at rest.
 */
#include "shell/SharedState.h"
#include "support/Playing.h"

#include <numeric>

namespace clinic {
namespace {

using testing::UnorderedElementsAre;

constexpr int car = 0;
constexpr int ball = 1;
constexpr int book = 2;
constexpr int helicopter = 3;

constexpr auto laugh = "sound:Baby_Laugh_1.mp3";
constexpr auto bubble = "Last_Screen_popup.png";

TEST(ToyRoomPlay, AllFiveRequestsAreServedAndThenYesLeadsToTheTitle)
{
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(size);
        // The seed follows the window's width, so the order of the requests can differ from width
        // to width.
        Game game({.size = size, .seed = static_cast<std::uint64_t>(size.x)});
        Child child(game);
        game.open("LastScreen");
        std::vector<std::string> visited;
        // Two of the requests open another scene, from which the back key returns to the room. The
        // other three are served in the room itself.
        for (child.finishScene(); game.sceneName() != "MainMenu"; child.finishScene()) {
            visited.push_back(game.sceneName());
            game.back();
        }
        EXPECT_THAT(visited, UnorderedElementsAre("Self_Drawing_Class", "Music_Intrument_LevelScreen"));
        const auto events = game.takeEvents();
        EXPECT_THAT(events, testing::IsSupersetOf(
                                {"sound:ball.mp3", "sound:Helicopter.mp3", "sound:Latest_Voice_Toy_CarHorn.mp3"}));
        EXPECT_THAT(events, Not(Contains("sound:Wrong_tap.wav")));
        EXPECT_THAT(arr_PlayObject, IsEmpty());
    }
}

struct ToyRoom : testing::Test {
    Game game;
    Child child{game};

    /// Opens the room at the end of a round in which only this toy is left.
    void openAskingFor(int toy)
    {
        // The list holds the toys already asked for, so filling it with 0 to 4 and erasing one
        // leaves the room a single choice. For the book, 2, it holds 0, 1, 3 and 4. The two
        // seconds outlast the loading screen.
        arr_PlayObject.resize(5);
        std::iota(arr_PlayObject.begin(), arr_PlayObject.end(), 0);
        std::erase(arr_PlayObject, toy);
        game.open("LastScreen");
        game.wait(2);
    }

    const Sprite& onFloor(std::string_view picture)
    {
        // The same picture can appear more than once in the room; the toy on the floor is the one
        // whose parent is the scene itself.
        for (const Sprite* toy : child.all(picture))
            if (toy->parent() == &game.scene())
                return *toy;
        throw std::runtime_error("not on the floor");
    }

    std::vector<std::string> eventsOfTap(const Node& node)
    {
        game.takeEvents();
        child.tap(node);
        return game.takeEvents();
    }
};

TEST_F(ToyRoom, TheRoundGoesOnAcrossVisitsAndTheSixthRequestBeginsANewOne)
{
    // Each visit adds one toy, so after five the list is full. The sixth visit starts over and
    // leaves a single entry.
    for (int visit = 0; visit < 5; ++visit) {
        game.open("LastScreen");
        game.back();
    }
    EXPECT_EQ(game.sceneName(), "MainMenu");
    EXPECT_THAT(arr_PlayObject, UnorderedElementsAre(0, 1, 2, 3, 4));
    game.open("LastScreen");
    EXPECT_EQ(arr_PlayObject.size(), 1U);
}

TEST_F(ToyRoom, OnlyTheFirstVisitIsCoveredByTheLoadingScreen)
{
    game.open("LastScreen");
    game.wait(1.4f);
    EXPECT_TRUE(child.sees("Lodding_Screen.png"));
    game.wait(0.2f);
    EXPECT_FALSE(child.sees("Lodding_Screen.png"));

    game.takeEvents();
    game.open("LastScreen");
    EXPECT_FALSE(child.sees("Lodding_Screen.png"));
    EXPECT_THAT(game.takeEvents(), ElementsAre("stop-all", "host:BannerShow_Footer"));
}

TEST_F(ToyRoom, EachFloorToyPlaysAndComesToRest)
{
    struct Play {
        int toy;
        const char* picture;
        float seconds;
        Vec2 rest;
        std::vector<std::string> events;
    };
    const std::string horn = "sound:Latest_Voice_Toy_CarHorn.mp3";
    const std::string bump = "sound:Latest_Voice_Toy_ballTap.mp3";
    const std::string rotor = "sound:Helicopter.mp3";
    for (const auto& [toy, picture, seconds, rest, events] : {
             Play{car, "Last_Screen_car.png", 7.01f, {100, 210}, {laugh, horn, horn}},
             Play{ball, "Last_Screen_Ball.png", 3, {295, 335}, {"stop-all", "sound:ball.mp3", laugh, bump, bump}},
             Play{helicopter, "Helicopter.png", 6.9f, {90, 460}, {"stop-all", rotor, laugh, rotor}},
         }) {
        SCOPED_TRACE(picture);
        openAskingFor(toy);
        const Sprite& played = onFloor(picture);
        game.takeEvents();
        child.tap(played);
        EXPECT_FALSE(child.sees(bubble));
        // The car, with 7.01 seconds, must still be playing at 6.91 and be at rest by 7.21.
        game.wait(seconds - 0.1f);
        EXPECT_EQ(played.tag(), 2);
        game.wait(0.3f);
        EXPECT_EQ(played.tag(), 1);
        EXPECT_THAT(played.position(), isNear(rest));
        EXPECT_EQ(game.takeEvents(), events);
    }
}

TEST_F(ToyRoom, AWrongToyWigglesItsBoxAndTheRequestStays)
{
    openAskingFor(book);
    EXPECT_THAT(eventsOfTap(onFloor("Last_Screen_car.png")), ElementsAre("stop-all", "sound:Wrong_tap.wav"));
    const Sprite& box = child.find("Last_Screen_Box_3.png");
    EXPECT_GT(box.rotation(), 0);
    game.wait(6);
    EXPECT_NEAR(box.rotation(), 0, 0.01f);
    // The bubble still opens the colouring page, so the wrong toy has not changed the request.
    EXPECT_THAT(eventsOfTap(child.find(bubble)), Contains("sound:BtnSound.mp3"));
    EXPECT_EQ(game.sceneName(), "Self_Drawing_Class");
}

TEST_F(ToyRoom, TheBallIgnoresTapsWhileItBouncesAndASecondPlayPutsOffTheNextRequest)
{
    openAskingFor(ball);
    const Sprite& onShelf = *child.all("Last_Screen_Ball.png").at(1);
    EXPECT_THAT(eventsOfTap(onShelf), Contains(laugh));
    EXPECT_THAT(eventsOfTap(onShelf), IsEmpty());
    game.wait(3.5f);
    EXPECT_THAT(eventsOfTap(onShelf), Contains(laugh));
    // This is about 8.3 seconds after the first play. The request is counted from the second play
    // and comes about 5 seconds after it, so the first play's request must not show up here.
    game.wait(4.8f);
    EXPECT_FALSE(child.sees(bubble));
    game.wait(0.4f);
    EXPECT_TRUE(child.sees(bubble));
}

TEST_F(ToyRoom, TheBubbleStartsTheCarAgainWhileItIsStillDriving)
{
    // Only a new round can ask for the same toy twice running, and only by chance.
    do {
        // The newest request is the last in the list. It comes before the car's drive of 7.01
        // seconds is over, so after 5.7 the bubble can ask for the car while it is still moving.
        openAskingFor(car);
        child.tap(child.find(bubble));
        game.wait(5.7f);
    } while (arr_PlayObject.back() != car);

    const Sprite& driving = onFloor("Last_Screen_car.png");
    EXPECT_THAT(eventsOfTap(driving), IsEmpty());
    EXPECT_THAT(eventsOfTap(child.find(bubble)), ElementsAre(laugh));
    // The drive begins again in full: the car still runs after 6.8 seconds and rests after 7.1,
    // although only about 1.3 seconds of the first drive were left.
    game.wait(6.8f);
    EXPECT_EQ(driving.tag(), 2);
    game.wait(0.3f);
    EXPECT_THAT(driving.position(), isNear({100, 210}));
}

TEST_F(ToyRoom, TheDollWavesOnceAtATimeAndPutsHerHandsDown)
{
    openAskingFor(book);
    const Sprite& doll = child.find("Clouth_Last.png");
    const Sprite& hand = child.find("Doll_Last_Hand1.png");
    EXPECT_THAT(eventsOfTap(doll), ElementsAre(laugh));
    // One wave takes between 2.5 and 2.7 seconds, and a tap before its end is ignored.
    game.wait(2.5f);
    EXPECT_EQ(hand.picture(), "Doll_Last_Hand1_1.png");
    EXPECT_THAT(eventsOfTap(doll), IsEmpty());
    game.wait(0.2f);
    EXPECT_EQ(hand.picture(), "Doll_Last_Hand1.png");
    EXPECT_THAT(hand.position(), isNear({154, 83}));
    EXPECT_THAT(eventsOfTap(doll), ElementsAre(laugh));
}

TEST_F(ToyRoom, TheExitPopupKeepsTapsFromTheRoom)
{
    openAskingFor(car);
    const Sprite& toy = onFloor("Last_Screen_car.png");
    EXPECT_THAT(eventsOfTap(child.find("BT_Back.png")), ElementsAre("stop-all", "sound:MenuOpen.mp3"));
    // Even the toy that was asked for stays silent until the no button has closed the popup.
    EXPECT_THAT(eventsOfTap(toy), IsEmpty());
    child.tap(child.find("Quillmore_Alert_no_btn.png"));
    EXPECT_THAT(eventsOfTap(toy), ElementsAre(laugh));
}

} // namespace
} // namespace clinic
