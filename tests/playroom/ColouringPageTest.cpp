/*
 * Plays the colouring page through touches and checks its strokes, its saved picture, its sounds
 * and its requests to the host. Colouring opens the page in a fresh game, and its helpers reduce a
 * gesture to what the tests compare: the list of stamps, or the events of one tap. Tests that need
 * a certain window size or folder build their own Colouring; the others share the fixture with
 * default options. A stamp is laid for each unit of the finger's path, so expected counts follow
 * from distances.
 */
#include "playroom/Self_Drawing_Class.h"
#include "support/Playing.h"

#include <unistd.h>

namespace clinic {
namespace {

constexpr auto page = "Self_Drawing_Class";
constexpr auto savedFile = "screeshot.png";
constexpr auto selectSound = "sound:10 - tools selcet.mp3";

constexpr auto homeButton = "Drawing_Quillmore_button1.png";
constexpr auto clearButton = "Drawing_Quillmore_button2.png";
constexpr auto eraserButton = "Drawing_Quillmore_button3.png";
constexpr auto saveButton = "Drawing_Quillmore_button4.png";
constexpr auto arrow = "Drawing_Quillmore_next_btn2.png";
constexpr auto redPencil = "Tovarine_pencil_color_4.png";

constexpr Colour turquoise{16, 224, 233};
constexpr Colour red{233, 16, 21};

std::string pencilPicture(int number)
{
    return "Tovarine_pencil_color_" + std::to_string(number) + ".png";
}

/// A game with the colouring page open.
struct Colouring {
    explicit Colouring(GameOptions options = {}) : game(std::move(options)) { game.open(page); }

    const std::vector<Canvas::Stamp>& stamps() const
    {
        // The cast is to a reference, so it throws if another scene is open.
        return dynamic_cast<const Self_Drawing_Class&>(game.scene()).strokeList();
    }

    /// In one move.
    void stroke(Vec2 from, Vec2 to)
    {
        game.down(from);
        game.move(to);
        game.up(to);
    }

    Colour colourOfAStroke()
    {
        stroke({300, 500}, {310, 500});
        return stamps().back().colour;
    }

    std::vector<std::string> eventsOfTap(const Node& node)
    {
        // Throws away what earlier steps caused, so the result holds this tap alone.
        game.takeEvents();
        child.tap(node);
        return game.takeEvents();
    }

    std::vector<std::string> eventsOfTap(std::string_view picture) { return eventsOfTap(child.find(picture)); }

    Game game;
    Child child{game};
};

struct ColouringPage : testing::Test, Colouring {};

TEST(ColouringPlay, ThePlayerColoursErasesSavesTurnsEveryPageAndGoesHome)
{
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(size);
        Colouring colouring({.size = size});
        auto& [game, child] = colouring;
        child.playUntil([&] { return colouring.game.written(savedFile).has_value(); });
        EXPECT_THAT(colouring.stamps(), Contains(testing::Field(&Canvas::Stamp::colour, red)));
        EXPECT_EQ(colouring.stamps().back().colour, white);

        for (int picture = 1; picture <= 8; ++picture) {
            EXPECT_TRUE(child.sees("Doodle" + std::to_string(picture) + ".png"));
            // The id is taken before playing, so the wait ends at the first scene that replaces
            // this one. After the eighth picture that is LastScreen.
            child.playUntil([&, shown = game.scene().id()] { return colouring.game.scene().id() != shown; });
        }
        EXPECT_EQ(game.sceneName(), "LastScreen");
    }
}

TEST(ColouringPlay, StampsCoverExactlyTheFingersPathInAnyWindow)
{
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(size);
        Colouring colouring({.size = size});
        const Vec2 from = size / 2.0f;
        colouring.stroke(from, from + Vec2{60, 80});
        // A move of 60 by 80 is 100 long and gets a stamp for each unit. The list begins at the
        // far end and stops one step, (0.6, 0.8), short of the start.
        ASSERT_EQ(colouring.stamps().size(), 100U);
        EXPECT_THAT(colouring.stamps().front().centre, isNear(from + Vec2{60, 80}));
        EXPECT_THAT(colouring.stamps().back().centre, isNear(from + Vec2{0.6f, 0.8f}));
    }
}

TEST(ColouringPlay, NoPencilReachesUnderAnArrowThatWouldTurnThePage)
{
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(size);
        const Colouring colouring({.size = size});
        for (int pencil = 1; pencil <= 6; ++pencil)
            for (const Sprite* button : colouring.child.all(arrow))
                EXPECT_FALSE(button->meets(colouring.child.find(pencilPicture(pencil)))) << "pencil " << pencil;
    }
}

TEST(ColouringPlay, TheSavedPictureHoldsTheFrameTheOutlineAndTheStrokesAndNothingElse)
{
    for (const Vec2 size : windowSizes) {
        SCOPED_TRACE(size);
        Colouring colouring({.size = size, .realGraphics = true});
        auto& [game, child] = colouring;
        // Points are given in the outline picture's own coordinates, so they hit the same places
        // in every window.
        const auto inOutline = [&outline = child.find("Doodle1.png")](Vec2 point) {
            return apply(outline.toWindow(), point);
        };
        // From the caterpillar's forehead up across the line of its head, and then the top is rubbed out.
        const Vec2 coloured = inOutline({430, 360});
        const Vec2 onLine = inOutline({430, 392});
        const Vec2 erased = inOutline({430, 460});
        child.tap(child.find(redPencil));
        child.drag(coloured, erased);
        child.tap(child.find(eraserButton));
        // The red line runs from 360 to 460, and the eraser starts at 460. So 360 stays red, 392
        // shows the dark outline over the red, and 460 is white again.
        child.drag(erased, inOutline({430, 480}));
        EXPECT_THAT(colouring.eventsOfTap(saveButton), ElementsAre(selectSound, "host:ImageAddInJava"));
        EXPECT_TRUE(child.sees(saveButton) && child.find(redPencil).shown());

        const Image saved = Image::fromPng(game.written(savedFile).value_or("")).value_or(Image(0, 0));
        ASSERT_EQ(Vec2(saved.width(), saved.height()), size);
        const auto pixel = [&](Vec2 point) { return saved.at(static_cast<int>(point.x), static_cast<int>(point.y)); };
        EXPECT_THAT(pixel(coloured), ElementsAre(red.red, red.green, red.blue, 255));
        EXPECT_THAT(pixel(onLine), ElementsAre(testing::Lt(90), testing::Lt(90), testing::Lt(90), 255));
        EXPECT_THAT(pixel(erased), ElementsAre(255, 255, 255, 255));
        EXPECT_THAT(pixel(inOutline({280, -30})), ElementsAre(255, 255, 255, 255));

        const Box frame = child.find("Drawing_Quillmore_newcolorbook_frame.png").box();
        // Whatever lies outside the frame must be fully transparent. Half a pixel is added because
        // a pixel's centre decides whether it is inside.
        int strayPixels = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x)
                strayPixels += saved.at(x, y)[3] > 0 && !frame.contains(Vec2(x, y) + 0.5f) ? 1 : 0;
        EXPECT_EQ(strayPixels, 0);
    }
}

TEST(ColouringPlay, AFailedSaveTellsTheHostNothingAndLeavesTheEarlierPicture)
{
    const auto folder = std::filesystem::path(testing::TempDir()) / ("failed-save-" + std::to_string(getpid()));
    {
        // The inner block destroys the game before its folder is removed.
        Colouring colouring({.realGraphics = true, .strict = false, .data = folder});
        EXPECT_THAT(colouring.eventsOfTap(saveButton), Contains("host:ImageAddInJava"));
        const auto earlier = colouring.game.written(savedFile);

        // A folder stands where the new file would be drafted.
        std::filesystem::create_directories(folder / "screeshot.png.new" / "in the way");
        // Changes the page, so that a save that got through would alter the file.
        colouring.stroke({200, 500}, {400, 500});
        EXPECT_THAT(colouring.eventsOfTap(saveButton), ElementsAre(selectSound));
        EXPECT_TRUE(colouring.game.written(savedFile) == earlier);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(ColouringPage, ScribblingAddsNothingToWhatAFrameDraws)
{
    // Each stroke is 400 long and lays 400 stamps, so 150 strokes make 60000. The vertices of a
    // frame must not grow with them.
    const auto before = stage().compose().vertices().size();
    for (int strokes = 0; strokes < 150; ++strokes)
        stroke({100, 500}, {500, 500});
    EXPECT_EQ(stamps().size(), 60000U);
    EXPECT_EQ(stage().compose().vertices().size(), before);
}

TEST_F(ColouringPage, OnlyAMoveThatEndsWithinTheBoundsDraws)
{
    struct Move {
        Vec2 from;
        Vec2 to;
        std::size_t stamps;
    };
    // A part of a unit still gives a stamp: 0.25 gives 1. A move from 900 to 875 lays all 25,
    // though it starts outside, while one from 870 to 876 lays none, so 875 is within the bounds
    // and 876 is not.
    for (const auto& [from, to, count] :
         {Move{{300, 500}, {300, 500}, 0}, Move{{300, 500}, {300.25f, 500}, 1}, Move{{300, 900}, {300, 875}, 25},
          Move{{300, 870}, {300, 876}, 0}, Move{{50, 500}, {39, 500}, 0}}) {
        game.open(page);
        stroke(from, to);
        EXPECT_EQ(stamps().size(), count) << from << " to " << to;
    }
}

TEST_F(ColouringPage, TheChosenPencilAnswersAgainOnlyAfterTheEraser)
{
    EXPECT_EQ(colourOfAStroke(), turquoise);
    EXPECT_THAT(eventsOfTap(redPencil), ElementsAre(selectSound));
    // The pencil in use gives not even a sound; taking the eraser frees it to be chosen again.
    EXPECT_THAT(eventsOfTap(redPencil), IsEmpty());
    EXPECT_THAT(eventsOfTap(eraserButton), ElementsAre(selectSound));
    EXPECT_EQ(colourOfAStroke(), white);
    EXPECT_THAT(eventsOfTap(redPencil), ElementsAre(selectSound));
    EXPECT_EQ(colourOfAStroke(), red);
}

TEST_F(ColouringPage, ClearingKeepsThePictureAndTheArrowsStopAtBothEnds)
{
    // The first arrow turns back and the last one turns on. Here the first does nothing; at index
    // 12 the last does nothing, while one step back shows Doodle7.png.
    EXPECT_THAT(eventsOfTap(*child.all(arrow).front()), IsEmpty());
    game.set("Drawing_Index", 12);
    game.open(page);
    EXPECT_THAT(eventsOfTap(*child.all(arrow).back()), IsEmpty());
    child.tap(*child.all(arrow).front());

    stroke({300, 500}, {310, 500});
    EXPECT_THAT(eventsOfTap(clearButton), ElementsAre(selectSound, "host:BannerShow_Footer", "host:ImagePermission"));
    EXPECT_THAT(stamps(), IsEmpty());
    EXPECT_TRUE(child.sees("Doodle7.png"));
}

TEST_F(ColouringPage, HomeHidesTheToyRoomsBannerAndTheBackKeyDoesNot)
{
    // The order matters: the home button's BannerHide comes after the toy room has asked for its
    // banner, so it hides that one. After the back key the room's request comes last and the
    // banner stays.
    EXPECT_THAT(eventsOfTap(homeButton), ElementsAre(selectSound, "stop-all", "host:BannerShow_Footer",
                                                     "host:BannerHide", "host:IntertialCall"));
    game.open(page);
    game.takeEvents();
    game.back();
    EXPECT_THAT(game.takeEvents(), ElementsAre("host:IntertialCall", "stop-all", "host:BannerShow_Footer"));
}

TEST_F(ColouringPage, ThePencilsFidgetInTurnFromTheSecond)
{
    // The waits of 3.15 seconds keep step with the pencils' turns, and the 0.2 before them keeps
    // each look away from the edge of a turn. After pencil 6 it is pencil 1 again.
    game.wait(0.2f);
    for (const int pencil : {2, 3, 4, 5, 6, 1, 2}) {
        game.wait(3.15f);
        const auto* hands = child.sees("Tovarine_pencil_ani_hand_down.png");
        ASSERT_TRUE(hands);
        EXPECT_EQ(hands->parent(), &child.find(pencilPicture(pencil)));
    }
}

} // namespace
} // namespace clinic
