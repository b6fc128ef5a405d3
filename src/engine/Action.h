#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace clinic {

class Node;
class Progress;

using Callback = std::function<void()>;

/// Something for a node to do over time. It is a value: copy it, keep it, run it on any number of nodes.
/// Moves, scales, turns and fades start from whatever the node has when their turn comes.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Progress>(Node&)>;

    explicit Action(Starter starter);

    std::unique_ptr<Progress> startOn(Node& node) const;

private:
    std::shared_ptr<const Starter> starter;
};

Action delay(float seconds);
Action call(Callback callback);
Action show();
Action hide();
Action removeSelf();

/// A move that starts takes the node over from any earlier one, which then only keeps its time.
/// Setting the node's position meanwhile shifts the rest of the move.
Action moveTo(float seconds, Vec2 target);
Action jumpTo(float seconds, Vec2 target, float height, int jumps);

Action scaleTo(float seconds, Vec2 scale);
Action scaleTo(float seconds, float scale);
/// Clockwise.
Action rotateBy(float seconds, float degrees);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// Shows the pictures in turn on a sprite, which keeps the last.
Action animate(std::vector<std::string> pictures, float secondsEach);

/// Calls `change` on every frame with the part of the time that has passed, at last with exactly 1.
Action over(float seconds, std::function<void(float)> change);

/// Time left over by one step goes to the next, so loops never drift.
Action sequence(std::vector<Action> steps);
/// Lasts as long as its longest part.
Action together(std::vector<Action> parts);
Action repeat(int times, const Action& action);
/// An action that takes no time is done once a frame.
Action forever(const Action& action);

template <class... More>
Action sequence(const Action& first, const Action& second, const More&... more)
{
    return sequence(std::vector<Action>{first, second, more...});
}

template <class... More>
Action together(const Action& first, const Action& second, const More&... more)
{
    return together(std::vector<Action>{first, second, more...});
}

template <class... More>
Action forever(const Action& first, const Action& second, const More&... more)
{
    return forever(sequence(first, second, more...));
}

} // namespace clinic
