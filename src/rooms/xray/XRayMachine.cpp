/*
 * Slides an x-ray machine in, lets a finger drag it up and down, and frames a crack when told to.
 * The frame carries the switch, corners, scan lines and hand as children, while the stencil, grip
 * and aiming line are siblings that have to be moved along with it. Control runs from the slide-in
 * through `switchOn` and repeated calls of `follow`, with `closeIn` and `openViewfinder` for each
 * find, to `finishScan` and `switchOffAndLeave`.
 */
#include "rooms/xray/XRayMachine.h"

#include "engine/Clip.h"
#include "shell/Conventions.h"
#include "shell/Scene.h"

namespace clinic {

namespace {

constexpr auto framePicture = "XRayScreen_X_Ray_machine.png";
constexpr auto switchOnPicture = "XRayScreen_switch_on.png";
constexpr auto switchOffPicture = "XRayScreen_switch_off.png";

// In the body panel.
constexpr float offStageX = 900;
// The resting x of the frame and its stencil; the two must agree or the view would be cut out
// beside the glass.
constexpr float frameX = 349;
constexpr float gripX = 585;
constexpr float startHeight = 550;
constexpr float lowest = 180;
constexpr float highest = 930;
constexpr Vec2 columnPlace{588, 540};
constexpr float restingLineX = 262;
constexpr float ridingLineX = 275;
constexpr float lineBelowGrip = 20;

// In the frame's picture.
constexpr Vec2 switchPlace{437, 158};
constexpr Vec2 handOnSwitch = switchPlace + Vec2{-45, -35};
constexpr CloseUp::Edges viewfinder{68, 362, 256, 69};

// The two lines start near the middle, at y = 162 and 158, part to 255 and 65, and come back, a
// second each way.
struct Sweep {
    Vec2 start, turn;
};
constexpr std::array<Sweep, 2> sweeps{{{{213, 162}, {213, 255}}, {{213, 158}, {213, 65}}}};

// The corners run upper left, upper right, lower left, lower right.
bool isRight(std::size_t corner)
{
    return corner % 2 == 1;
}

bool isLower(std::size_t corner)
{
    return corner >= 2;
}

// Corner 2 is lower left: 2 % 2 is 0, so it takes the left edge, and 2 >= 2 gives the bottom one.
// In the viewfinder that is (68, 69).
Vec2 placeOf(std::size_t corner, const CloseUp::Edges& edges)
{
    return {isRight(corner) ? edges.right : edges.left, isLower(corner) ? edges.bottom : edges.top};
}

std::array<Sprite*, 4> addCorners(Node& frame)
{
    std::array<Sprite*, 4> corners{};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        auto mark = sprite("XRayScreen_machine_dotline_1.png").at(placeOf(corner, viewfinder)).hidden();
        corners[corner] = &frame.add(std::move(mark).flippedX(isRight(corner)).flippedY(isLower(corner)));
    }
    return corners;
}

std::array<Sprite*, 2> addScanLines(Node& frame)
{
    constexpr auto picture = "XRayScreen_machine_x_rayline.png";
    return {&frame.add(sprite(picture).at(sweeps[0].start).tagged(armedTag).hidden()),
            &frame.add(sprite(picture).at(sweeps[1].start).hidden())};
}

// The height is read when the action is built, not when it runs, so a part moved in between would
// slide back to its old height.
Action slideTo(float x, const Node& part)
{
    return moveTo(0.65f, {x, part.position().y});
}

} // namespace

// The view is clipped by the stencil and the frame's parts are added to the frame, so the header's
// order of members matters.
XRayMachine::XRayMachine(Node& bodyPanel)
    : stencil(bodyPanel.add(sprite(framePicture).at(offStageX, startHeight).hidden())),
      xRayView(bodyPanel.add(make<Clip>(stencil, 0.1f).hidden())),
      column(bodyPanel.add(sprite("XRayScreen_side_pipe.png").at(offStageX, columnPlace.y).hidden())),
      frame(bodyPanel.add(sprite(framePicture).at(offStageX, startHeight).hidden())),
      powerSwitch(frame.add(sprite(switchOffPicture).at(switchPlace))), corners(addCorners(frame)),
      scanLines(addScanLines(frame)), grip(bodyPanel.add(sprite(switchOnPicture).at(gripX, 560).scaled(2).opacity(0))),
      aimingLine(bodyPanel.add(sprite("XRayScreen_injari_dedecatedline.png").at(restingLineX, startHeight).hidden())),
      hand(frame.add(sprite("Hand1.png").flippedX().flippedY().tagged(armedTag).z(1000)))
{
    pointAtSwitch(farAway);
    slideIn();
}

void XRayMachine::slideIn()
{
    const auto enter = [](float x, const Node& part) { return sequence(delay(0.5f), show(), slideTo(x, part)); };
    column.run(enter(columnPlace.x, column));
    stencil.run(enter(frameX, stencil));
    // The machine counts as arrived after 0.5 + 0.65 = 1.15 seconds, and `follow` refuses to move
    // it until then.
    frame.run(sequence(enter(frameX, frame), call([this] { arrived = true; })));
}

void XRayMachine::pointAtSwitch(Vec2 from)
{
    hand.travel(from, {{0.3f, switchPlace + Vec2{-95, -35}}, {0.3f, handOnSwitch}});
}

void XRayMachine::switchOn()
{
    // From pointing at the switch the hand turns to showing the ride, 160 units down and up beside
    // it.
    hand.travel(hand.sprite().position(), {{0.85f, switchPlace + Vec2{70, -80}}, {0.85f, switchPlace + Vec2{70, 80}}});
    powerSwitch.setPicture(switchOnPicture);
    // Looks fully opaque but marks the switch as no longer answering.
    powerSwitch.setOpacity(switchedOffOpacity);
    xRayView.show();
    aimingLine.show();
    for (Sprite* corner : corners)
        corner->show();

    scanLines[0]->setTag(unarmedTag);
    // A find hides the lines; each round shows them again.
    for (std::size_t line = 0; line < scanLines.size(); ++line)
        scanLines[line]->run(forever(show(), moveTo(1, sweeps[line].turn), moveTo(1, sweeps[line].start)));
}

bool XRayMachine::follow(Vec2 finger)
{
    // Moved while it still slides in, the machine would overshoot its column.
    const float wanted = grip.parent()->fromWindow(finger).y;
    // Both limits are themselves refused: 181 is followed, 180 is not. The grip must still be
    // under the finger on each call, so a finger that jumps clear of it lets go of the machine.
    if (!arrived || !gripIsUnder(finger) || wanted <= lowest || wanted >= highest)
        return false;

    hand.dismiss();
    rideTo(wanted);
    // With the finger at 500 the line lies at 480. It moves a little to the right while riding and
    // back in `closeIn`.
    aimingLine.setPosition({ridingLineX, wanted - lineBelowGrip});
    return true;
}

void XRayMachine::rideTo(float height)
{
    // Sets the stencil, frame and grip together: the view follows the stencil, and the next touch
    // is tested against the grip.
    stencil.setPosition({frameX, height});
    frame.setPosition({frameX, height});
    grip.setPosition({gripX, height});
}

void XRayMachine::closeIn(const CloseUp& closeUp)
{
    // Hidden but not stopped, so the loop from `switchOn` shows them again when its next round
    // begins.
    for (Sprite* line : scanLines)
        line->hide();
    rideTo(closeUp.machineHeight);
    aimingLine.setPosition({restingLineX, closeUp.machineHeight - lineBelowGrip});

    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // For the upper arm, corner 1 goes in to (120, 160) and out to (140, 180), shrinking and
        // growing a little as it moves.
        const auto in = together(moveTo(0.25f, placeOf(corner, closeUp.inner)), scaleTo(0.25f, 0.35f));
        const auto out = together(moveTo(0.25f, placeOf(corner, closeUp.outer)), scaleTo(0.25f, 0.45f));
        // Two rounds of three quarter-second moves take 1.5 seconds and end on the inner edges.
        corners[corner]->run(repeat(2, sequence(in, out, in)));
    }
}

void XRayMachine::resetCorners(float scale)
{
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // `closeIn` leaves the corners small and off their places. Scale 1 makes them whole again,
        // and 0 makes them vanish without hiding them.
        corners[corner]->setScale(scale);
        corners[corner]->setPosition(placeOf(corner, viewfinder));
    }
}

void XRayMachine::finishScan()
{
    for (Sprite* line : scanLines) {
        // Here the loop has to be stopped first, or its next round would show the line again.
        line->stopActions();
        line->hide();
    }
    resetCorners(0);
    aimingLine.hide();
    // The hand starts on the switch itself, not from far away as at the beginning.
    pointAtSwitch(handOnSwitch);
}

void XRayMachine::switchOffAndLeave()
{
    hand.dismiss();
    powerSwitch.setPicture(switchOffPicture);
    // The view goes at once, so that the skeleton is not seen through the glass as it slides off.
    xRayView.hide();
    // The aiming line is not among these and does not hang on the frame, so `finishScan` must have
    // hidden it before.
    for (Sprite* part : {&column, &frame, &stencil})
        part->run(sequence(delay(0.5f), slideTo(offStageX, *part), hide()));
}

} // namespace clinic
