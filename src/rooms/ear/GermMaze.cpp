/*
 * Runs the ball maze. A press picks the ball up, each drag tests an invisible hit box against the
 * germs and the corridor strips, and the ball is then caught up in a catch, moved or sent back.
 * The tags carry the state: the ball is lying or held, and a germ can be caught only while it is
 * armed. The second germ is armed by the catch of the first, which fixes their order.
 */
#include "rooms/ear/GermMaze.h"

#include "engine/Stage.h"
#include "rooms/ear/Board.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

constexpr auto ballPicture = "Ear_Screen_ball.png";
constexpr Vec2 ballStart{775, 255};
// Slightly to the right of the ball's start; press() moves the box onto the start when the ball is
// picked up.
constexpr Vec2 hitBoxRest{788, 255};
/// The ball rides above the finger, where it can be seen.
constexpr Vec2 ballLead{0, 30};

constexpr int lying = armedTag;
constexpr int held = unarmedTag;

/// How long a catch shuts out touches.
constexpr float catchSeconds = 1.5f;

struct Strip {
    const char* picture;
    Vec2 at;
};

/// From the germs back to the ball's start.
constexpr std::array strips{
    Strip{"Dummy_Line_1.png", {302, 450}}, Strip{"Dummy_Line_2.png", {188, 263}}, Strip{"Dummy_Line_3.png", {307, 85}},
    Strip{"Dummy_Line_4.png", {423, 168}}, Strip{"Dummy_Line_5.png", {602, 257}}, Strip{"Dummy_Line_6.png", {740, 257}},
};

constexpr std::array squeals{"Jums_Voice_2.mp3", "Jums_Voice_4.mp3", "Jums_Voice_3.mp3"};

constexpr float germScale = 0.6f;
constexpr Vec2 squat{germScale, 0.5f};
constexpr Vec2 slim{0.5f, germScale};

// Ends the germ's endless loops as well as hiding it.
void vanish(Sprite& germ)
{
    germ.stopActions();
    germ.hide();
}

Action shrivel(const Germ& germ)
{
    const Action shudder = sequence(rotateBy(0.15f, -10), rotateBy(0.15f, 10));
    return sequence(shudder, germ.dropDead(), delay(0.15f), scaleTo(0.15f, 0), delay(0.15f), hide());
}

Action hopOnAndReturn(const Sprite& germ)
{
    // Takes the germ's position when the action is built. The ball hops twice on the spot, hides,
    // and only then returns to the start, so the jump back is not seen.
    return sequence(jumpTo(0.5f, germ.position(), 20, 2), delay(0.5f), hide(), moveTo(0.01f, ballStart));
}

} // namespace

GermMaze::GermMaze(TreatmentRoom& room, Ear& ear, HandHint& hint, Events events)
    : board(room.add(sidewaysBoard(room, "Ear_Screen_earprocess1.png"))), room(room), ear(ear), hint(hint),
      events(std::move(events)), skipButton(board.add(sprite("Skip_button.png").at(750, 475))),
      arrow(board.add(sprite("Ear_Screen_earprocess1_arrow.png").at(496, 265).opacity(120))),
      ball(board.add(sprite(ballPicture).at(ballStart).scaled(0.825f).tagged(lying).z(2))),
      first{greenGerm, board.add(greenGerm.at(355, 468).scaled(germScale).tagged(armedTag)), ear.germA},
      second{purpleGerm, board.add(purpleGerm.at(412, 435).scaled(germScale).tagged(unarmedTag)), ear.germB},
      hitBox(board.add(sprite(ballPicture).at(ballStart).scaled(0.7f).tinted(black).opacity(0)))
{
    // Transparent, yet still used by meets() to mark out the corridor.
    for (const auto& [picture, at] : strips)
        corridorStrips.push_back(&board.add(sprite(picture).at(at).opacity(0)));

    skipButton.run(forever(repeat(2, sequence(scaleTo(1, 0.85f), scaleTo(1, 1))), delay(1.5f)));
    arrow.run(forever(fadeTo(2, 70), delay(0.25f), fadeTo(2, 150)));
    // The list copies the quarries, but their references still lead to the same sprites.
    for (const Quarry& germ : {first, second})
        germ.onBoard.run(forever(germ.kind.makeFaces(), delay(0.25f)));
    first.onBoard.run(forever(scaleTo(1, squat), scaleTo(1, slim), scaleTo(1, germScale)));
    second.onBoard.run(forever(scaleTo(1, slim), scaleTo(1, squat), scaleTo(1, germScale), delay(0.25f)));
}

void GermMaze::press(Vec2 finger)
{
    if (skipButton.isUnder(finger)) {
        skip();
    } else if (ball.isUnder(finger) && ball.tag() == lying) {
        ball.run(forever(rotateBy(3, -360)));
        ball.setTag(held);
        // From here on the box follows the ball, and the first drag tests it at the start.
        hitBox.setPosition(ballStart);
        hint.dismiss();
    }
}

void GermMaze::skip()
{
    CallSound(cue::button);
    vanish(first.onEar);
    vanish(second.onEar);
    ear.bigEar.setTag(unarmedTag);
    events.skipped();
}

// The tests use the place where the last move left the hit box. A move out of the corridor is
// therefore still drawn, and the next one bumps. Germs are tested before the corridor, so a catch
// wins where both are met.
void GermMaze::drag(Vec2 finger)
{
    if (ball.tag() != held)
        return;
    if (ballIsOn(first)) {
        catchFirst();
    } else if (ballIsOn(second)) {
        catchSecond();
    } else if (ballIsInCorridor()) {
        ball.setPosition(board.fromWindow(finger) + ballLead);
        hitBox.setPosition(ball.position());
    } else {
        bumpIntoWall();
    }
}

void GermMaze::lift()
{
    // A catch or a bump has already laid the ball down, so lifting the finger afterwards does
    // nothing.
    if (ball.tag() != held)
        return;
    ball.stopActions();
    putBallBack();
}

bool GermMaze::ballIsOn(const Quarry& germ) const
{
    return germ.onBoard.tag() == armedTag && germ.onBoard.meets(hitBox);
}

bool GermMaze::ballIsInCorridor() const
{
    return std::ranges::any_of(corridorStrips, [this](const Sprite* strip) { return strip->meets(hitBox); });
}

void GermMaze::catchFirst()
{
    // Must come first: pounceOn stops the actions of ball and germ, and would also stop those
    // started below.
    pounceOn(first);
    first.onBoard.run(shrivel(first.kind));
    second.onBoard.setTag(armedTag);
    // The hop takes about 1 second and the delay 1 more, so ballReturned is called after about 2
    // seconds, while the ball shows and touches work again after 1.5.
    ball.run(sequence(hopOnAndReturn(first.onBoard), delay(1), call(events.ballReturned)));
    ball.run(sequence(delay(catchSeconds), show(), room.enableTouch()));
}

void GermMaze::catchSecond()
{
    pounceOn(second);
    // The win is reported when the germ has shrivelled, after about 0.76 seconds, before touches
    // return. The ball is not shown again this time.
    second.onBoard.run(sequence(shrivel(second.kind), call(events.won)));
    ball.run(hopOnAndReturn(second.onBoard));
    ball.run(sequence(delay(catchSeconds), room.enableTouch()));
}

void GermMaze::pounceOn(const Quarry& germ)
{
    // Shared start of both catches. It leaves touches off, so the caller must run an action that
    // enables them.
    room.TouchEnable(false);
    ball.stopActions();
    ball.setTag(lying);
    ball.setPosition(germ.onBoard.position());
    // Takes the box away from the board, so it meets nothing until the ball is picked up again.
    hitBox.setPosition(farAway);

    CallSound(squeals.at(stage().random().below(squeals.size())));
    vanish(germ.onEar);
    germ.onBoard.setTag(unarmedTag);
    germ.onBoard.stopActions();
}

void GermMaze::bumpIntoWall()
{
    room.TouchEnable(false);
    const Action shake = sequence(moveTo(0.15f, room.GetPositionMinCompress(boardHome + Vec2{30, 0})),
                                  moveTo(0.15f, room.GetPositionMinCompress(boardHome)));
    // Two shakes of 0.3 seconds each, and touches return when the board is back at its home.
    board.run(sequence(shake, shake, room.enableTouch()));
    // The ball is lying again, so the finger must press it anew to go on.
    putBallBack();
    CallSound(cue::wrong);
}

void GermMaze::putBallBack()
{
    ball.setPosition(ballStart);
    ball.setTag(lying);
    hitBox.setPosition(hitBoxRest);
}

} // namespace clinic
