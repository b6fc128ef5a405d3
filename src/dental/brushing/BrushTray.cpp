/*
 * Lays out five toothbrushes that pulse until one is chosen. The constructor fills the array and
 * then starts the pulsing; a tapped point goes through brushAt to pick, which settles the chosen
 * brush and sends the rest to one exit point. Tags separate the picked brush from those on offer.
 */
#include "dental/brushing/BrushTray.h"

namespace clinic {

namespace {

constexpr int offeredTag = 1;
constexpr int pickedTag = 2;
constexpr float restScale = 0.75f;
constexpr Vec2 exitPoint{850, 450};

struct Slot {
    Vec2 point;
    /// The rests around each pulse differ, so that the brushes dance out of step.
    float restBefore;
    float restAfter = 0;
    float secondsShownOncePicked = BrushTray::clearingSeconds;
};

constexpr std::array slots{
    Slot{{110, 445}, 0, 0.55f, 0.74f}, Slot{{235, 445}, 0.21f}, Slot{{360, 445}, 0.33f},
    Slot{{485, 445}, 0.45f},           Slot{{610, 445}, 0.55f},
};

} // namespace

std::string BrushTray::sidePicture(int number)
{
    return "toothbrush_" + std::to_string(number) + ".png";
}

std::string BrushTray::backPicture(int number)
{
    return "toothbrush_" + std::to_string(number) + "_back.png";
}

BrushTray::BrushTray(Node& head, int z)
{
    for (int i = 0; i < std::ssize(brushes); ++i)
        brushes[i] = &head.add(
            sprite(sidePicture(i + 1)).at(slots[i].point).scaled(restScale).rotated(90).tagged(offeredTag).z(z));
    LoadBrushSelection_Call();
}

void BrushTray::LoadBrushSelection_Call()
{
    for (int i = 0; i < std::ssize(brushes); ++i) {
        // The rests set each period: brush 2 takes 0.21 + 0.5 = 0.71 s and brush 3 takes 0.83 s.
        // Brushes 1 and 5 share 1.05 s but rest at opposite ends of it.
        const auto pulses = forever(delay(slots[i].restBefore), scaleTo(0.25f, 0.65f), scaleTo(0.25f, restScale),
                                    delay(slots[i].restAfter));
        brushes[i]->run(sequence(delay(0.1f), pulses));
    }
}

int BrushTray::brushAt(Vec2 point) const
{
    for (int i = 0; i < std::ssize(brushes); ++i)
        if (brushes[i]->visible() && brushes[i]->tag() == offeredTag && brushes[i]->isUnder(point))
            return i + 1;
    return 0;
}

// Takes 1 to 5; the 0 of brushAt must be ruled out first, as it would index before the array.
void BrushTray::pick(int number)
{
    Sprite& picked = *brushes[number - 1];
    picked.stopActions();
    // The pulse may have been cut off anywhere between 0.65 and 0.75.
    picked.setScale(restScale);
    picked.setTag(pickedTag);
    picked.run(sequence(delay(slots[number - 1].secondsShownOncePicked), hide()));

    for (Sprite* brush : brushes)
        if (brush != &picked)
            brush->run(sequence(moveTo(clearingSeconds, exitPoint), hide()));
}

} // namespace clinic
