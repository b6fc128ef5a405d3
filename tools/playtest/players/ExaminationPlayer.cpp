#include "arrival/hub/Step.h"
#include "playtest/players/Players.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

using hub::Step;

/// Points are in the ambulance's space. A drag ends where the tool's picture looks right on the baby, so one that
/// fails means that a picture and its unseen tip have drifted apart.
struct Drag {
    Step step;
    Vec2 to;
};

constexpr std::array<Drag, 11> drags{{
    {Step::TapFirstKnee, {135, -390}},
    {Step::TapSecondKnee, {495, -390}},
    {Step::AimThermometer, {185, 195}},
    {Step::FitMask, {239, 84}},
    {Step::AimInjection, {489, 61}},
    {Step::StickBandage, {418, -3}},
    {Step::LookInFirstEar, {457, 51}},
    {Step::LookInSecondEar, {176, 53}},
    {Step::LookAtFirstEye, {333, 87}},
    {Step::LookAtSecondEye, {403, 87}},
    {Step::FitGlasses, {318, 164}},
}};

constexpr Vec2 aboveTray{507, -252};
/// In the hand's own picture.
constexpr Vec2 fingertip{15, 25};

Vec2 ringOf(const Child& child)
{
    for (const auto* picture : {"Indecatior_1.png", "Indecatior_2.png"})
        if (const Sprite* ring = child.sees(picture))
            return centreOf(*ring);
    return centreOf(child.find("Indecatior_3.png"));
}

/// Takes one look at each thing that happens by itself.
void watch(Child& child)
{
    child.wait(0.9f);
    if (std::exchange(child.memory["examination step watched"], ToolIndex_Main) != ToolIndex_Main)
        child.admire();
}

} // namespace

void playExamination(Child& child)
{
    if (child.sees("Lodding_Screen.png"))
        return;
    if (!child.scene().listening()) {
        watch(child);
        return;
    }

    child.wait(0.6f);
    const Transform ambulance = child.find("Ambulance1.png").toWindow();
    if (const auto drag = std::ranges::find(drags, hub::currentStep(), &Drag::step); drag != drags.end())
        child.drag(apply(ambulance, aboveTray), apply(ambulance, drag->to));
    else if (hub::isAt(Step::Listen))
        child.drag(apply(ambulance, aboveTray), ringOf(child));
    else if (const Sprite* tray = child.sees("Tray.png"))
        child.tap(*tray);
    else if (const Sprite* hand = child.sees("Hand1.png"))
        child.tap(apply(hand->toWindow(), fingertip));
}

} // namespace clinic
