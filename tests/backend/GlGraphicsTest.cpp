/*
 * Draws small scenes with the real renderer into an offscreen window and checks single pixels or
 * counts of them. The fixture WithRenderer writes a few tiny pictures to a temporary folder and
 * sets up window, graphics and stage. A test adds nodes to the screen, and look() draws them and
 * returns the frame. Frames have their origin at the lower left and y grows upwards, so expected
 * values follow from positions and the 40 by 40 size of most pictures. The stage is 200 by 300.
 */
#include "backend/GlGraphics.h"
#include "backend/Window.h"
#include "engine/Canvas.h"
#include "engine/Clip.h"
#include "engine/Label.h"
#include "engine/Lines.h"
#include "engine/WaveGrid.h"
#include "shell/App.h"
#include "support/BareStage.h"

#include <SDL_image.h>

#include <set>

namespace clinic {
namespace {

constexpr Paint blank{0, 0, 0, 255};
constexpr Paint red{255, 0, 0, 255};
constexpr Paint green{0, 255, 0, 255};
constexpr Paint blue{0, 0, 255, 255};
constexpr Paint bright{255, 255, 255, 255};

// Allows each channel to be off by 2, since blending rounds. Places without blending are compared
// exactly.
auto isAbout(const Paint& paint)
{
    const auto about = [&](int channel) {
        return testing::AllOf(testing::Ge(paint[channel] - 2), testing::Le(paint[channel] + 2));
    };
    return ElementsAre(about(0), about(1), about(2), about(3));
}

/// The real renderer, in a window that is wider than the game by a bar on either side.
template <int BarWidth>
struct WithRenderer : WithFiles {
    WithRenderer()
    {
        put("white.png", plainPng(40, 40));
        // Seen upright, the flag is red across its upper half, green at the lower left and blue at
        // the lower right, so a picture that is turned or mirrored shows a wrong colour. The dot
        // is a single opaque pixel among transparent ones.
        put("flag.png", pngOf(40, 40, [](int x, int y) { return y >= 20 ? red : x < 20 ? green : blue; }));
        put("dot.png", pngOf(4, 4, [](int x, int y) { return x == 1 && y == 1 ? bright : Paint{}; }));
    }

    Image look()
    {
        stage.draw();
        return graphics.readFrame();
    }

    // The order of these members matters: the graphics need the window, and the stage needs the
    // graphics and the audio. They are destroyed in reverse.
    Window window{"test", {200 + 2 * BarWidth, 300}, App::surfaceFormat, Window::Kind::Offscreen};
    GlGraphics graphics{window, storage, log};
    SilentAudio audio;
    Stage stage{{graphics, audio, storage, log}, {200, 300}, 1};
    Listener& screen = presentListener(stage);
};

using Pixels = WithRenderer<0>;
using PixelsInAWideWindow = WithRenderer<50>;

int countOf(const Image& image, const Paint& paint)
{
    return static_cast<int>(std::ranges::count(image.pixels(), paint));
}

TEST_F(Pixels, PicturesAreUprightAndFlipInPlace)
{
    auto& flag = screen.add(sprite("flag.png").at(100, 100));
    EXPECT_EQ(look().at(90, 110), red);
    EXPECT_EQ(look().at(90, 90), green);
    // With both flips, the point at the upper left shows what was at the lower right, which is
    // blue. The count of blank pixels then proves that the flag still covers its 40 by 40 and no
    // more.
    flag.setFlippedX(true);
    flag.setFlippedY(true);
    EXPECT_EQ(look().at(90, 110), blue);
    EXPECT_EQ(countOf(look(), blank), 200 * 300 - 40 * 40);
}

TEST_F(Pixels, OrderTintAndOpacity)
{
    // The red parent spans x from 80 to 119. Its green child is centred on the parent's left edge
    // and lies behind it because of z -1, so it shows at 70 but not at 90. The blue child is half
    // opaque over the red at 110. The large white picture was added last, yet lies below them all
    // because the parent has z 1.
    auto& parent = screen.add(sprite("white.png").at(100, 100).tinted({255, 0, 0}).z(1));
    parent.add(sprite("white.png").at(0, 20).tinted({0, 255, 0}).z(-1));
    parent.add(sprite("white.png").at(45, 20).tinted({0, 0, 255}).opacity(128));
    screen.add(sprite("white.png").at(100, 150).scaled(10));
    const auto frame = look();
    EXPECT_EQ(frame.at(70, 100), green);
    EXPECT_EQ(frame.at(90, 100), red);
    EXPECT_THAT(frame.at(110, 100), isAbout({127, 0, 128, 255}));
    EXPECT_EQ(frame.at(10, 10), bright);

    screen.add(sprite("white.png").at(100, 150).scaled(10).tinted(black).opacity(128).z(2));
    EXPECT_THAT(look().at(70, 100), isAbout({0, 127, 0, 255}));
}

TEST_F(Pixels, OnlyAnOpaquePictureOverTheWholeWindowSparesWhatIsUnderIt)
{
    screen.add(sprite("flag.png").at(20, 20));
    // Scaled by 5 and 7.5, the picture is exactly 200 by 300, so the flag beneath need not be
    // drawn and a single batch remains.
    auto& cover = screen.add(sprite("white.png").at(100, 150).scaled({5, 7.5f}));
    EXPECT_EQ(stage.compose().batches().size(), 1);
    // Turned by 45 degrees, the cover bares the corners of the window, and the flag has to be
    // drawn again.
    cover.setRotation(45);
    EXPECT_EQ(look().at(1, 1), green);
    cover.setRotation(0);
    // At 320 by 320 the dot covers the window as well, but it is mostly transparent, so its size
    // alone must not hide the flag.
    cover.setPicture("dot.png");
    cover.setScale(80);
    EXPECT_EQ(look().at(39, 1), blue);
}

TEST_F(Pixels, EdgesHaveNoDarkFringe)
{
    screen.add(sprite("white.png").at(100, 150).scaled(10));
    // Enlarging blends the opaque pixel with its transparent neighbours. If their black showed
    // through, the edge would be darker than the white background in the row that crosses it.
    screen.add(sprite("dot.png").at(100, 100).scaled(30).rotated(20));
    const auto frame = look();
    for (int x = 0; x < 200; ++x)
        ASSERT_THAT(frame.at(x, 90), isAbout(bright));
}

TEST_F(Pixels, AClipShowsItsChildrenOnlyWhereTheStencilIsDenserThanTheThreshold)
{
    // The threshold 0.1 corresponds to 25.5 of 255, so alpha 24 stays out and 28 lets the children
    // through: just the right half of the stencil, 20 by 40 pixels.
    put("stencil.png", pngOf(40, 40, [](int x, int) { return paintOf(black, x < 20 ? 24 : 28); }));
    auto& stencil = screen.add(sprite("stencil.png").at(100, 100));
    screen.add(make<Clip>(stencil, 0.1f)).add(sprite("white.png").at(100, 150).scaled(10));
    // Added after the clip and outside the stencil, to show that the clipping ends with the clip's
    // own children.
    screen.add(sprite("flag.png").at(30, 250));
    for (const int y : {100, 200}) {
        stencil.setPosition({100, y});
        const auto frame = look();
        EXPECT_EQ(countOf(frame, bright), 20 * 40);
        EXPECT_EQ(frame.at(110, y), bright);
        EXPECT_EQ(frame.at(30, 260), red);
    }
}

TEST_F(Pixels, TheWaveMovesWhatIsDrawnButNotItsBox)
{
    auto& grid = screen.add(make<WaveGrid>());
    auto& flag = grid.add(sprite("flag.png").at(40, 250));
    grid.run(grid.ripple({.seconds = 1, .cells = {15, 10}, .waves = 1, .amplitude = 15}));
    std::set<int> tops;
    for (int frame = 0; frame < 10; ++frame) {
        stage.advance(0.1f);
        const auto image = look();
        int top = 299;
        // Searches column 40 from the top downwards for the first row that is not blank. At rest
        // that would be row 269; the ripple moves it between about 264 and 275.
        while (top > 0 && image.at(40, top) == blank)
            --top;
        tops.insert(top);
    }
    EXPECT_NEAR(*tops.begin(), 264, 2);
    EXPECT_NEAR(*tops.rbegin(), 275, 2);
    EXPECT_EQ(flag.box().max, Vec2(60, 270));
}

TEST_F(Pixels, ASegmentHasItsRadiusAndRoundEnds)
{
    auto& lines = screen.add(make<Lines>());
    lines.addSegment({{50, 100}, {150, 100}, 10, {255, 0, 0}});
    const auto frame = look();
    // The radius is 10, so row 109 is the last one inside. The point (158, 108) lies within 10 of
    // the end in x and in y, but about 11 away diagonally, so it is blank with a round end and
    // would be red with a square one.
    EXPECT_EQ(frame.at(100, 109), red);
    EXPECT_EQ(frame.at(100, 110), blank);
    EXPECT_EQ(frame.at(157, 100), red);
    EXPECT_EQ(frame.at(158, 108), blank);
    lines.clear();
    EXPECT_EQ(countOf(look(), red), 0);
}

TEST_F(Pixels, ALabelShowsItsTextInItsColour)
{
    // The fixture's folder starts without a font, so the real one is copied in.
    put(gameFont, readFile(assetsBesideProgram() / gameFont).value());
    auto& label = screen.add(make<Label>("I", gameFont, 100).at(100, 150).tinted({0, 0, 255}));
    const int oneLetter = countOf(look(), blue);
    EXPECT_EQ(look().at(100, 150), blue);
    label.setText("I I");
    // The label is centred on its position, so the middle now falls into the gap between the two
    // letters.
    EXPECT_EQ(look().at(100, 150), blank);
    EXPECT_NEAR(countOf(look(), blue), 2 * oneLetter, oneLetter * 0.5);
}

TEST_F(Pixels, ACanvasKeepsItsStampsAndDrawsThemAsOnePicture)
{
    auto& canvas = screen.add(make<Canvas>(stage.size()));
    canvas.stamp("white.png", 1, {{{{50, 50}, {255, 0, 0}}}});
    // The blue stamp at half size covers 20 by 20 of the red one, leaving 1200 red pixels, which
    // shows that earlier stamps are kept. Six vertices are the two triangles of one rectangle,
    // however many stamps there are.
    canvas.stamp("white.png", 0.5f, {{{{50, 50}, {0, 0, 255}}, {{150, 250}, {0, 255, 0}}}});
    const auto frame = look();
    EXPECT_EQ(countOf(frame, red), 40 * 40 - 20 * 20);
    EXPECT_EQ(frame.at(50, 50), blue);
    EXPECT_EQ(frame.at(150, 250), green);
    EXPECT_EQ(stage.compose().vertices().size(), 6);
}

TEST_F(PixelsInAWideWindow, TheGameKeepsItsShapeBetweenBars)
{
    // The picture is 800 wide and would flood the bars if nothing cut it off. The window is 300
    // wide, so the game occupies x from 50 to 249.
    screen.add(sprite("white.png").at(100, 150).scaled(20));
    const auto frame = look();
    EXPECT_EQ(countOf(frame, bright), 200 * 300);
    EXPECT_EQ(frame.at(49, 0), blank);
    EXPECT_EQ(frame.at(50, 0), bright);
}

TEST_F(PixelsInAWideWindow, ASavedPictureHasTheGamesSizeIsUprightAndKeepsItsAlpha)
{
    screen.add(sprite("flag.png").at(20, 280).opacity(128));
    bool written = false;
    stage.savePicture("saved.png", [&](bool success) { written = success; });
    // The callback must have run by the time savePicture() returns here.
    ASSERT_TRUE(written);

    const Surface file(IMG_Load((folder / "saved.png").c_str()));
    ASSERT_EQ(Vec2(file->w, file->h), Vec2(200, 300));
    // Rows in the file run from the top down, unlike those of a frame. The fixed row length of 200
    // relies on the size checked just above.
    const auto fromTheTop = [&](int x, int y) { return static_cast<const Paint*>(file->pixels)[y * 200 + x]; };
    EXPECT_THAT(fromTheTop(10, 10), isAbout({255, 0, 0, 128}));
    EXPECT_THAT(fromTheTop(30, 30), isAbout({0, 0, 255, 128}));
    // Where nothing was drawn the file is transparent, whereas a frame shows opaque black.
    EXPECT_EQ(fromTheTop(100, 100)[3], 0);
}

} // namespace
} // namespace clinic
