/*
 * Loops a gesture on the hand sprite: `travel` joins its legs into one sequence for `perform`,
 * which replaces the old loop and runs until `dismiss`.
 */
#include "shell/HandHint.h"

namespace clinic {

void HandHint::perform(Vec2 start, const Action& gesture)
{
    hand.stopActions();
    // Only the first round starts here; later ones set out from wherever the gesture ended.
    hand.setPosition(start);
    hand.show();
    hand.run(forever(show(), gesture));
}

void HandHint::travel(Vec2 start, const std::vector<Leg>& legs)
{
    std::vector<Action> moves;
    moves.reserve(legs.size());
    for (const auto& [seconds, to] : legs)
        moves.push_back(moveTo(seconds, to));
    perform(start, sequence(std::move(moves)));
}

void HandHint::dismiss()
{
    hand.stopActions();
    hand.hide();
}

} // namespace clinic
