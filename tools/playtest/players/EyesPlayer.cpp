/*
 * Moves one slider of the eye machine per call: the first whose bulb is still dark is dragged to
 * its star and held there until the bulb lights. Once no bulb is dark, a call does nothing.
 */
#include "playtest/players/Players.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

/// In the machine's picture, one for each slider.
struct Goal {
    Vec2 star;
    Vec2 bulb;
};
constexpr std::array<Goal, 4> goals{
    {{{51, 257}, {53, 481}}, {{587, 378}, {587, 481}}, {{109, 49}, {174, -24}}, {{501, 49}, {459, -24}}}};

bool isDark(const Child& child, Vec2 bulbPlace)
{
    // A bulb is known by its exact position, so these must equal the scene's own coordinates.
    return std::ranges::count(child.all("EyeCheckUp_Screen_b_off.png"), bulbPlace, &Node::position) > 0;
}

} // namespace

void playEyes(Child& child)
{
    // Knobs and goals are matched by index, so both must keep the same order.
    const auto knobs = child.all("EyeCheckUp_Screen_UDLR_btn.png");
    for (std::size_t slider = 0; slider < goals.size(); ++slider) {
        const auto dark = [&] { return isDark(child, goals[slider].bulb); };
        if (!dark())
            continue;

        const Sprite& knob = *knobs[slider];
        const Vec2 star = windowPointBeside(knob, goals[slider].star);
        child.wait(0.3f);
        child.press(centreOf(knob));
        child.slideTo(star);
        // Also stops if the knob is no longer under the finger.
        child.rubAt(star, [&] { return dark() && knob.isUnder(star); });
        child.lift();
        return;
    }
}

} // namespace clinic
