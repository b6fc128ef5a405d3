#pragma once

#include "rooms/ear/Ear.h"
#include "shell/HandHint.h"

#include <vector>

namespace clinic {

/// The first game inside the ear: steer a ball along a corridor onto one germ, then again onto the other.
/// Touches are window points.
class GermMaze {
public:
    struct Events {
        Callback ballReturned; ///< The first germ is caught, and the ball waits at its start again.
        Callback won;
        Callback skipped;
    };

    GermMaze(TreatmentRoom& room, Ear& ear, HandHint& hint, Events events);

    void press(Vec2 finger);
    void drag(Vec2 finger);
    void lift();

    Sprite& board;

private:
    /// A germ on the board, and the one on the ear that goes with it.
    struct Quarry {
        Germ kind;
        Sprite& onBoard;
        Sprite& onEar;
    };

    void skip();
    bool ballIsOn(const Quarry& germ) const;
    bool ballIsInCorridor() const;
    void catchFirst();
    void catchSecond();
    void pounceOn(const Quarry& germ);
    void bumpIntoWall();
    void putBallBack();

    TreatmentRoom& room;
    Ear& ear;
    HandHint& hint;
    Events events;

    Sprite& skipButton;
    Sprite& arrow;
    Sprite& ball;
    Quarry first;
    Quarry second;
    /// Never seen. It is smaller than the ball, and tested where the move before left it.
    Sprite& hitBox;
    /// Never seen either: the ball may go wherever its hit box meets one of them.
    std::vector<const Sprite*> corridorStrips;
};

} // namespace clinic
