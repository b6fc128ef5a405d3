/*
 * Builds the bag's contents from one table and moves single tools between bag and tray. Each tool
 * has one sprite in the bag and three on the tray. Whether the bag sprite is visible is the only
 * record of the tool being in the bag: take() hides it, putBack() shows it, and both searches rely
 * on it. Everything starts hidden, so nothing can be found before reveal().
 */
#include "arrival/bag/BagTools.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

struct Pose {
    float rotation = 0;
    float scale = 1;
    bool mirrored = false;
    float markerRotation = 0;
};

struct Layout {
    const char* picture;
    Half half;
    Vec2 inBag;
    Vec2 onTray;
    /// On the tray; in the bag every tool lies as it is drawn.
    Pose pose{};
    bool sparkles = true;
};

// The only pose that turns the marker along with the tool; the other turned tools keep an unturned
// marker.
constexpr Pose glassesPose{.rotation = 85, .scale = 0.7f, .markerRotation = 85};
constexpr bool withoutSparkles = false;

// In the order in which the hand suggests them.
constexpr std::array<Layout, 9> layouts{{
    {"Tool5.png", Half::Upper, {148, 702}, {132, 193}},                                      // syrup
    {"Tool7.png", Half::Upper, {300, 694}, {148, 193}},                                      // plaster
    {"Tool9.png", Half::Upper, {484, 670}, {275, 247}, glassesPose},                         // glasses
    {"Tool4.png", Half::Upper, {234, 532}, {180, 69}, {}, withoutSparkles},                  // mirror
    {"Stethoscope_Tray.png", Half::Lower, {148, 239}, {385, 157}},                           // stethoscope
    {"Tool3Icon.png", Half::Lower, {274, 293}, {255, 121}, {.rotation = 90}},                // syringe
    {"Tool8.png", Half::Lower, {462, 351}, {427, 223}, {.rotation = 90}},                    // thermometer
    {"Tool1_Tray.png", Half::Lower, {444, 265}, {374, 183}},                                 // hammer
    {"Tool6.png", Half::Lower, {428, 169}, {175, 240}, {.rotation = -20, .mirrored = true}}, // otoscope
}};

constexpr std::array<Vec2, 3> studs{{{94, 790}, {320, 788}, {526, 788}}};
constexpr std::array<Vec2, 2> loops{{{188, 528}, {306, 522}}};

// The copy that follows the finger and the silhouette are both built from this, so they share
// place, turn and size on the tray.
Draft<Sprite> lyingOnTray(const Layout& layout)
{
    return sprite(layout.picture)
        .at(layout.onTray)
        .scaled(layout.pose.scale)
        .rotated(layout.pose.rotation)
        .flippedX(layout.pose.mirrored)
        .hidden();
}

Draft<Sprite> dropMarkerFor(const Layout& layout)
{
    return sprite("DummyLeft.png").at(layout.onTray).scaled(0.55f).rotated(layout.pose.markerRotation).hidden();
}

// `scale` is the size to end at, not a factor: the glasses, at 0.7, dip to 0.55 and return to 0.7.
Action pop(float scale)
{
    return sequence(scaleTo(0.2f, scale - 0.15f), scaleTo(0.2f, scale));
}

} // namespace

void BagTool::take(Vec2 trayPoint) const
{
    inBag->hide();
    silhouette->show();
    onTray->show();
    onTray->setPosition(trayPoint);
    onTray->run(pop(trayScale));
}

void BagTool::putBack() const
{
    silhouette->hide();
    onTray->hide();
    inBag->show();
}

// The bag sprite stays hidden from take(), which is what keeps a settled tool from being suggested
// or taken again.
void BagTool::settle() const
{
    silhouette->setOpacity(0);
    onTray->setPosition(dropMarker->position());
    onTray->run(pop(trayScale));
}

BagTools::BagTools(Sprite& bag, Sprite& tray)
{
    // `tools` is filled only here. Its elements must not move afterwards, because the scene keeps
    // a pointer to one of them while the tool is held.
    for (const Layout& layout : layouts)
        tools.push_back({.half = layout.half,
                         .trayScale = layout.pose.scale,
                         .sparkles = layout.sparkles,
                         .inBag = &bag.add(sprite(layout.picture).at(layout.inBag).hidden()),
                         .onTray = &tray.add(lyingOnTray(layout))});

    // The places overlap, so every silhouette goes above every tool.
    for (std::size_t i = 0; i < tools.size(); ++i)
        tools[i].silhouette = &tray.add(lyingOnTray(layouts[i]).tinted(black).opacity(200));
    for (std::size_t i = 0; i < tools.size(); ++i)
        tools[i].dropMarker = &tray.add(dropMarkerFor(layouts[i]));

    for (const Vec2 point : studs)
        bagItems.push_back(&bag.add(sprite("1.png").at(point).hidden()));
    for (const Vec2 point : loops)
        bagItems.push_back(&bag.add(sprite("2.png").at(point).hidden()));
}

void BagTools::reveal()
{
    float wait = 0;
    for (const BagTool& tool : tools) {
        tool.inBag->show();
        // For nine tools the waits run from 0 to 0.8 s, and a pop takes 0.4 s, so the last one
        // comes to rest after about 1.2 s.
        tool.inBag->run(sequence(delay(wait), pop(1)));
        wait += 0.1f;
    }
    for (Sprite* item : bagItems)
        item->show();
}

void BagTools::hideItems()
{
    for (Sprite* item : bagItems)
        item->hide();
}

BagTool* BagTools::inBagUnder(Vec2 windowPoint)
{
    // The visibility check leaves out tools already taken. Where two tools overlap, the one
    // earlier in the table wins.
    const auto found = std::ranges::find_if(
        tools, [&](const BagTool& tool) { return tool.inBag->visible() && tool.inBag->isUnder(windowPoint); });
    return found == tools.end() ? nullptr : &*found;
}

const BagTool* BagTools::firstInBag(Half half) const
{
    const auto found =
        std::ranges::find_if(tools, [&](const BagTool& tool) { return tool.half == half && tool.inBag->visible(); });
    return found == tools.end() ? nullptr : &*found;
}

} // namespace clinic
