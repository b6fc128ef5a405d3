/*
 * Turns the knobs of four sliders into places of two chart ghosts, with one vertical and one
 * horizontal slider to a ghost. follow() hands the knob's present place to moveGhost(), which
 * looks it up in the slider's bands, and then brings the knob to the finger. Reaching the chart's
 * coordinate lights the bulb, whose tag is the slider's record of being aligned; answers() goes by
 * it, while follow() does not test it.
 */
#include "rooms/eyes/ChartSlider.h"

#include "shell/Conventions.h"
#include "shell/Sounds.h"

#include <algorithm>
#include <span>

namespace clinic {

namespace {

/// The index of a coordinate in a point.
enum Axis : int { horizontal, vertical };

// The tags of a bulb.
constexpr int dark = armedTag;
constexpr int lit = unarmedTag;

/// Neighbouring bands of knob readings; each band puts the ghost one step further than the one before.
struct Bands {
    // There are `count` bands of `width` readings each, from firstReading on. {225, 18, 5, 648}
    // covers 225 to 314: readings 225 to 229 give 648, 230 to 234 give 652, and 310 to 314 give
    // 716.
    int firstReading;
    int count;
    int width;
    int firstGhostPlace;
};
constexpr int ghostStep = 4;

// Each table has one gap, in which the ghost stays where it is.
constexpr std::array<Bands, 5> UpDown_Call_Left{
    {{225, 18, 5, 648}, {315, 1, 1, 720}, {316, 14, 5, 724}, {391, 4, 5, 780}, {411, 1, 6, 796}}};
constexpr std::array<Bands, 5> UpDown_Call_Right{
    {{225, 18, 5, 548}, {315, 1, 1, 620}, {316, 14, 5, 624}, {391, 4, 5, 680}, {411, 1, 6, 696}}};
constexpr std::array<Bands, 6> LeftRight_Call_Left{
    {{75, 1, 2, 289}, {77, 12, 5, 293}, {142, 4, 5, 341}, {162, 1, 1, 357}, {163, 19, 5, 361}, {258, 1, 6, 437}}};
constexpr std::array<Bands, 5> LeftRight_Call_Right{
    {{358, 18, 5, 205}, {448, 1, 1, 277}, {449, 8, 5, 281}, {494, 10, 5, 313}, {544, 1, 6, 353}}};

/// Where a ghost counts as lying on the chart.
constexpr Vec2 inLine{317, 672};

// Leaves the other coordinate alone, since a ghost's two sliders each set one.
void setAlong(Axis axis, Node& node, float coordinate)
{
    Vec2 place = node.position();
    place[axis] = coordinate;
    node.setPosition(place);
}

} // namespace

/// In the machine's picture.
struct SliderLayout {
    Axis axis;
    Vec2 knob;
    float slotStart, slotEnd;
    Vec2 bulb;
    std::size_t ghost;
    std::span<const Bands> bands;
};

std::vector<ChartSlider> ChartSlider::addAll(Node& machine, const Ghosts& ghosts)
{
    // Static because the sliders keep references to these layouts after addAll() has returned.
    static constexpr std::array<SliderLayout, 4> layouts{{
        {vertical, {51, 316}, 225, 416, {53, 481}, 1, UpDown_Call_Left},
        {vertical, {587, 316}, 225, 416, {587, 481}, 0, UpDown_Call_Right},
        {horizontal, {162, 49}, 75, 263, {174, -24}, 0, LeftRight_Call_Left},
        {horizontal, {448, 49}, 360, 549, {459, -24}, 1, LeftRight_Call_Right},
    }};

    // The bulbs first, so that every knob passes in front of them.
    std::vector<Sprite*> bulbs;
    bulbs.reserve(layouts.size());
    for (const auto& layout : layouts)
        bulbs.push_back(&machine.add(
            sprite("EyeCheckUp_Screen_b_off.png").at(layout.bulb).flippedY(layout.axis == horizontal).tagged(dark)));

    std::vector<ChartSlider> sliders;
    for (std::size_t index = 0; index < layouts.size(); ++index) {
        const auto& layout = layouts[index];
        auto& knob = machine.add(sprite("EyeCheckUp_Screen_UDLR_btn.png")
                                     .at(layout.knob)
                                     .flippedX(index == 0)
                                     .rotated(layout.axis == horizontal ? -90 : 0)
                                     .tagged(armedTag));
        sliders.push_back({layout, knob, *bulbs[index], *ghosts[layout.ghost]});
    }
    return sliders;
}

ChartSlider::ChartSlider(const SliderLayout& layout, Sprite& knob, Sprite& bulb, Sprite& ghost)
    : layout(layout), knob(knob), bulb(bulb), ghost(ghost)
{
}

bool ChartSlider::aligned() const
{
    return bulb.tag() == lit;
}

void ChartSlider::follow(Vec2 finger)
{
    const float reading = knob.position()[layout.axis];
    // A knob outside its slot is put back at the nearer end, and the ghost and the finger's place
    // are left for the next move.
    if (reading < layout.slotStart || reading > layout.slotEnd) {
        keepInSlot();
        return;
    }
    moveGhost(static_cast<int>(reading));
    setAlong(layout.axis, knob, knob.parent()->fromWindow(finger)[layout.axis]);
}

void ChartSlider::keepInSlot()
{
    setAlong(layout.axis, knob, std::clamp(knob.position()[layout.axis], layout.slotStart, layout.slotEnd));
}

void ChartSlider::moveGhost(int reading)
{
    const auto run = std::ranges::find_if(layout.bands, [reading](const Bands& bands) {
        // The last band of each table is six wide to take in the end of the slot: 411 to 416 for a
        // vertical slider, whose slotEnd is 416.
        return reading >= bands.firstReading && reading < bands.firstReading + bands.count * bands.width;
    });
    // In a gap, such as 386 to 390 for the left slider, the ghost keeps its place.
    if (run == layout.bands.end())
        return;

    const int band = (reading - run->firstReading) / run->width;
    const auto place = static_cast<float>(run->firstGhostPlace + band * ghostStep);
    setAlong(layout.axis, ghost, place);

    // Places are whole numbers, so exact comparison works, but a band must yield the very value.
    // For the left slider 672 is 648 + 6 * 4, at readings 255 to 259.
    if (place == inLine[layout.axis]) {
        CallSound(cue::chime);
        bulb.setTag(lit);
        bulb.setPicture("EyeCheckUp_Screen_b_on.png");
    }
}

} // namespace clinic
