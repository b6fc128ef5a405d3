#include "arrival/bag/BagTools.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

struct Layout {
    const char* picture;
    Half half;
    Vec2 inBag;
    Vec2 onTray;
    // The rest is how it lies on the tray.
    float rotation = 0;
    float scale = 1;
    bool mirrored = false;
    float markerRotation = 0;
    bool sparkles = true;
};

// In the order in which the hand suggests them.
constexpr std::array<Layout, 9> layouts{{
    {.picture = "Tool5.png", .half = Half::Upper, .inBag = {148, 702}, .onTray = {132, 193}},
    {.picture = "Tool7.png", .half = Half::Upper, .inBag = {300, 694}, .onTray = {148, 193}},
    {.picture = "Tool9.png",
     .half = Half::Upper,
     .inBag = {484, 670},
     .onTray = {275, 247},
     .rotation = 85,
     .scale = 0.7f,
     .markerRotation = 85},
    {.picture = "Tool4.png", .half = Half::Upper, .inBag = {234, 532}, .onTray = {180, 69}, .sparkles = false},
    {.picture = "Stethoscope_Tray.png", .half = Half::Lower, .inBag = {148, 239}, .onTray = {385, 157}},
    {.picture = "Tool3Icon.png", .half = Half::Lower, .inBag = {274, 293}, .onTray = {255, 121}, .rotation = 90},
    {.picture = "Tool8.png", .half = Half::Lower, .inBag = {462, 351}, .onTray = {427, 223}, .rotation = 90},
    {.picture = "Tool1_Tray.png", .half = Half::Lower, .inBag = {444, 265}, .onTray = {374, 183}},
    {.picture = "Tool6.png",
     .half = Half::Lower,
     .inBag = {428, 169},
     .onTray = {175, 240},
     .rotation = -20,
     .mirrored = true},
}};

constexpr std::array<Vec2, 3> studs{{{94, 790}, {320, 788}, {526, 788}}};
constexpr std::array<Vec2, 2> loops{{{188, 528}, {306, 522}}};

Draft<Sprite> lyingOnTray(const Layout& layout)
{
    return sprite(layout.picture)
        .at(layout.onTray)
        .scaled(layout.scale)
        .rotated(layout.rotation)
        .flippedX(layout.mirrored)
        .hidden();
}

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

void BagTool::settle() const
{
    silhouette->setOpacity(0);
    onTray->setPosition(dropMarker->position());
    onTray->run(pop(trayScale));
}

BagTools::BagTools(Sprite& bag, Sprite& tray)
{
    for (const Layout& layout : layouts)
        tools.push_back({.half = layout.half,
                         .trayScale = layout.scale,
                         .sparkles = layout.sparkles,
                         .inBag = &bag.add(sprite(layout.picture).at(layout.inBag).hidden()),
                         .onTray = &tray.add(lyingOnTray(layout))});

    // The places overlap, so every silhouette goes above every tool.
    for (std::size_t i = 0; i < tools.size(); ++i)
        tools[i].silhouette = &tray.add(lyingOnTray(layouts[i]).tinted(black).opacity(200));
    for (std::size_t i = 0; i < tools.size(); ++i)
        tools[i].dropMarker = &tray.add(
            sprite("DummyLeft.png").at(layouts[i].onTray).scaled(0.55f).rotated(layouts[i].markerRotation).hidden());

    for (const Vec2 point : studs)
        fittings.push_back(&bag.add(sprite("1.png").at(point).hidden()));
    for (const Vec2 point : loops)
        fittings.push_back(&bag.add(sprite("2.png").at(point).hidden()));
}

void BagTools::reveal()
{
    float wait = 0;
    for (const BagTool& tool : tools) {
        tool.inBag->show();
        tool.inBag->run(sequence(delay(wait), pop(1)));
        wait += 0.1f;
    }
    for (Sprite* fitting : fittings)
        fitting->show();
}

void BagTools::hideFittings()
{
    for (Sprite* fitting : fittings)
        fitting->hide();
}

BagTool* BagTools::inBagUnder(Vec2 windowPoint)
{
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
