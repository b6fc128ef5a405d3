/*
 * Puts decay on a few teeth and turns rubs into progress on each spot. The constructor makes a
 * hidden sprite for every spot and shows those of the stored layout. A spot's tag climbs from
 * Decayed through Opened and Drilled to Filled, an order that the searches compare by, while its
 * opacity measures the rubs within a stage. The scene finds an unfinished spot with metBy and
 * passes it to drill or fill.
 */
#include "dental/dentist/Cavities.h"

#include "engine/Stage.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

struct Spot {
    /// What follows `decayPrefix` or `holePrefix` in the names of its two pictures.
    const char* shape;
    Vec2 point;
};

constexpr std::string_view decayPrefix = "Dentist_caries";
constexpr std::string_view holePrefix = "Dentist_empast";

/// The upper row's, and then the lower row's.
constexpr int upperSpots = 10;
// clang-format off
constexpr std::array<Spot, 22> spots{{
    {"1_1_", {200, 783}}, {"2_1_", {218, 802}}, {"12", {253, 825}}, {"1_1_", {293, 840}},
    {"12", {348, 845}}, {"1_1_", {415, 850}}, {"2_1_", {468, 830}}, {"3_1_", {508, 815}},
    {"12", {540, 793}}, {"3_1_", {548, 770}}, {"1", {539, 716}}, {"7_1_", {535, 685}},
    {"3_1_", {508, 665}}, {"5", {475, 641}}, {"3", {439, 624}}, {"6_1_", {393, 495}},
    {"8_1_", {353, 610}}, {"7", {305, 623}}, {"3_1_", {268, 640}}, {"8_1_", {233, 655}},
    {"4_1_", {211, 703}}, {"7", {208, 730}},
}};
// clang-format on

constexpr auto layoutKey = "Whole_SP";
// drill and fill test the opacity for equality with fullOpacity and 0, so another strength must
// still reach both.
constexpr int rubStrength = 5;
/// The drill fades the decay below this before the hole takes its place.
constexpr int openingOpacity = 150;

/// The spots that show. A stored value that names no layout shows none, and is left as it is.
std::vector<int> takeLayout()
{
    struct Layout {
        std::vector<int> spots;
        int next;
    };
    // The next numbers form one ring through all five: 0, 4, 3, 1, 2 and back to 0.
    const std::array<Layout, 5> layouts{{
        {{2, 6, 11, 20}, 4},
        {{4, 7, 9, 14, 16}, 2},
        {{1, 4, 12, 18, 19}, 0},
        {{0, 2, 11, 14, 17}, 1},
        {{3, 6, 10, 13}, 3},
    }};

    const int number = stage().settings().integer(layoutKey);
    if (number < 0 || number >= std::ssize(layouts))
        return {};
    stage().settings().setInteger(layoutKey, layouts[number].next);
    return layouts[number].spots;
}

} // namespace

Cavities::Cavities(Node& head)
{
    std::vector<Sprite*> all;
    all.reserve(spots.size());
    for (const auto& [shape, point] : spots)
        all.push_back(&head.add(sprite(std::string(decayPrefix) + shape + ".png").at(point).tagged(Decayed).hidden()));

    for (const int spot : takeLayout()) {
        all[spot]->show();
        shown.push_back(all[spot]);
        // Spot 11 becomes index 1 of the lower row. Both rows share one list, so an index can
        // occur twice, as 4 does for spots 4 and 14.
        toothIndices.push_back(spot < upperSpots ? spot : spot - upperSpots);
    }
}

bool Cavities::onToothIndex(int index) const
{
    return std::ranges::count(toothIndices, index) > 0;
}

const Sprite* Cavities::firstShortOf(State goal) const
{
    for (const Sprite* spot : shown)
        if (spot->tag() < goal)
            return spot;
    return nullptr;
}

Sprite* Cavities::metBy(const Node& tip, State goal) const
{
    for (Sprite* spot : shown)
        if (spot->tag() < goal && tip.meets(*spot))
            return spot;
    return nullptr;
}

bool Cavities::drill(Sprite& spot)
{
    // Expects a spot short of Drilled, as metBy returns it; a drilled one would start to fade
    // again.
    if (spot.tag() == Opened) {
        if (spot.opacity() == fullOpacity)
            spot.setTag(Drilled);
        spot.setOpacity(spot.opacity() + rubStrength);
    } else if (spot.opacity() >= openingOpacity) {
        spot.setOpacity(spot.opacity() - rubStrength);
    } else {
        spot.setTag(Opened);
        // Keeps the shape: Dentist_caries12.png becomes Dentist_empast12.png. The hole starts at
        // the faded opacity, and further rubs bring it to full.
        spot.setPicture(std::string(holePrefix) + spot.picture().substr(decayPrefix.size()));
    }
    return spot.tag() == Drilled;
}

bool Cavities::fill(Sprite& spot)
{
    // The test comes before the fade, so a spot that has reached 0 needs one more rub to count as
    // filled.
    if (spot.opacity() == 0)
        spot.setTag(Filled);
    spot.setOpacity(spot.opacity() - rubStrength);
    return spot.tag() == Filled;
}

} // namespace clinic
