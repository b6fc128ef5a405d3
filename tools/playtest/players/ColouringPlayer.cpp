#include "playtest/players/Players.h"

#include <array>
#include <cmath>
#include <numbers>

namespace clinic {

namespace {

constexpr auto firstPicture = "Doodle1.png";

/// A round part of the first picture, in that picture's own space.
struct Patch {
    int pencil;
    Vec2 centre{};
    float radius;
};

/// The caterpillar from tail to head, then the sun and the heart of the flower.
constexpr std::array patches{
    Patch{2, {62, 150}, 38},  Patch{5, {132, 186}, 44}, Patch{1, {216, 162}, 46}, Patch{4, {304, 146}, 48},
    Patch{2, {386, 192}, 50}, Patch{3, {430, 310}, 82}, Patch{6, {100, 424}, 52}, Patch{4, {258, 346}, 24},
};

void colourIn(Child& child, const Sprite& outline, const Patch& patch)
{
    constexpr float brushRadius = 17;
    constexpr int movesATurn = 16;
    const auto onPage = [&](Vec2 offset) { return apply(outline.toWindow(), patch.centre + offset); };

    child.tap(child.find("Tovarine_pencil_color_" + std::to_string(patch.pencil) + ".png"));
    // A spiral from the middle outwards, and once more round the edge.
    const float reach = patch.radius - brushRadius;
    const int moves = static_cast<int>((reach / brushRadius + 1) * movesATurn);
    child.press(onPage({0, 0}));
    for (int move = 1; move <= moves; ++move) {
        const float turns = static_cast<float>(move) / movesATurn;
        const float angle = 2 * std::numbers::pi_v<float> * turns;
        child.moveTo(onPage(Vec2{std::cos(angle), std::sin(angle)} * std::min(turns * brushRadius, reach)));
    }
    child.lift();
}

void slipAndRubOut(Child& child, const Sprite& outline)
{
    const Vec2 from = apply(outline.toWindow(), {200, 470});
    const Vec2 to = apply(outline.toWindow(), {330, 490});
    child.drag(from, to);
    child.tap(child.find("Drawing_Quillmore_button3.png"));
    // A little to each side, for the soft edge of the stroke.
    const Vec2 aside = (to - from) * 0.03f;
    const Vec2 above{-aside.y, aside.x};
    child.press(from - aside + above);
    for (const Vec2 corner : {to + aside + above, to + aside - above, from - aside - above})
        child.slideTo(corner);
    child.lift();
}

} // namespace

void playColouring(Child& child)
{
    child.wait(0.5f);
    const auto arrows = child.all("Drawing_Quillmore_next_btn2.png");
    const Sprite& previous = *arrows.front();
    const Sprite& next = *arrows.back();

    if (int& saved = child.memory["pictures saved"]; saved > 0) {
        child.tap(next.opacity() == fullOpacity ? next : child.find("Drawing_Quillmore_button1.png"));
    } else if (const Sprite* outline = child.sees(firstPicture)) {
        for (const auto& patch : patches)
            colourIn(child, *outline, patch);
        slipAndRubOut(child, *outline);
        ++saved;
        child.tap(child.find("Drawing_Quillmore_button4.png"));
    } else {
        child.tap(previous);
    }
}

} // namespace clinic
