#include "playtest/players/Players.h"
#include "rooms/FootScreen.h"

namespace clinic {

namespace {

constexpr auto unseenBox = "Ear_Screen_girl_face_eye.png";

/// Drags the tool until its tip is on the target, and rubs there for as long as that is of use.
void treat(Child& child, const Node& target, const std::function<bool()>& needed)
{
    // The tool jumps to any moving finger, and a first move shows how far from the finger its tip is.
    const Vec2 start = child.windowSize() * Vec2{0.4f, 0.15f};
    child.press(start - Vec2{1, 0});
    child.moveTo(start);
    const Vec2 goal = centreOf(target) + start - centreOf(*child.all(unseenBox).back());
    child.slideTo(goal);
    if (needed())
        child.admire();
    child.rubAt(goal, needed);
    child.lift();
}

} // namespace

void playFoot(Child& child)
{
    const auto& room = dynamic_cast<const FootScreen&>(child.scene());
    const auto step = room.currentStep();
    const auto stepGoesOn = [&] { return room.currentStep() == step && room.listening(); };

    if (const Sprite* tool = room.wantedTool()) {
        if (child.sees("Hand1_1.png"))
            child.tap(*tool);
    } else if (step == FootScreen::Step::DropSplinter) {
        child.wait(0.5f);
        treat(child, child.find(unseenBox), stepGoesOn);
    } else if (const Sprite* ring = child.sees("Indecatior_1.png"); ring && room.listening()) {
        treat(child, *ring, [&] { return ring->visible() && stepGoesOn(); });
    } else {
        child.wait(0.7f);
        child.admire();
    }
}

} // namespace clinic
