#include "engine/Action.h"

#include "engine/Sprite.h"
#include "engine/Task.h"

#include <algorithm>
#include <cmath>

namespace clinic {

namespace {

using Change = std::function<void(float)>;

/// Frames and durations are floats; without this, sixty sixtieths can fall just short of a second.
constexpr double tolerance = 1e-5;

class Tween : public Progress {
public:
    Tween(double duration, Change change) : duration(duration), change(std::move(change)) {}

    std::optional<double> advance(Task& /*task*/, double seconds) override
    {
        elapsed += seconds;
        if (elapsed + tolerance < duration) {
            change(static_cast<float>(std::max(elapsed, 0.0) / duration));
            return std::nullopt;
        }
        change(1);
        return elapsed - duration;
    }

private:
    double duration;
    Change change;
    double elapsed = 0;
};

class Call : public Progress {
public:
    explicit Call(Callback callback) : callback(std::move(callback)) {}

    std::optional<double> advance(Task& task, double seconds) override
    {
        task.callBack(callback, seconds);
        return seconds;
    }

private:
    Callback callback;
};

class Sequence : public Progress {
public:
    explicit Sequence(std::vector<Action> steps) : steps(std::move(steps)) {}

    std::optional<double> advance(Task& task, double seconds) override
    {
        for (; next < steps.size() && !task.stopped(); ++next) {
            if (!current)
                current = steps[next].startOn(task.node());
            const auto spare = current->advance(task, seconds);
            if (!spare)
                return std::nullopt;
            seconds = *spare;
            current.reset();
        }
        return seconds;
    }

private:
    std::vector<Action> steps;
    std::size_t next = 0;
    std::unique_ptr<Progress> current;
};

class Together : public Progress {
public:
    Together(const std::vector<Action>& parts, Node& node)
    {
        for (const auto& part : parts)
            unfinished.push_back(part.startOn(node));
    }

    std::optional<double> advance(Task& task, double seconds) override
    {
        double leastSpare = seconds;
        for (auto& part : unfinished) {
            if (task.stopped())
                break;
            if (const auto spare = part->advance(task, seconds)) {
                leastSpare = std::min(leastSpare, *spare);
                part.reset();
            }
        }
        std::erase(unfinished, nullptr);
        return unfinished.empty() ? std::optional(leastSpare) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Progress>> unfinished;
};

class Forever : public Progress {
public:
    explicit Forever(Action action) : action(std::move(action)) {}

    std::optional<double> advance(Task& task, double seconds) override
    {
        while (!task.stopped()) {
            const bool fresh = !round;
            if (fresh)
                round = action.startOn(task.node());
            const auto spare = round->advance(task, seconds);
            if (!spare)
                break;
            round.reset();
            if (fresh && *spare >= seconds)
                break;
            seconds = *spare;
        }
        return std::nullopt;
    }

private:
    Action action;
    std::unique_ptr<Progress> round;
};

/// `begin` looks at the node when the action's turn comes, and returns what to do on each frame.
template <class Begin>
Action tween(float seconds, Begin begin)
{
    return Action([=](Node& node) { return std::make_unique<Tween>(seconds, begin(node)); });
}

Action atOnce(void (*act)(Node&))
{
    return Action([act](Node& node) { return std::make_unique<Call>([act, &node] { act(node); }); });
}

/// Exact at both ends, and wherever the two agree.
template <class Value>
Value between(Value from, Value to, float part)
{
    return part >= 1 ? to : from + (to - from) * part;
}

} // namespace

Action::Action(Starter starter) : starter(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<Progress> Action::startOn(Node& node) const
{
    return (*starter)(node);
}

Action delay(float seconds)
{
    return over(seconds, [](float) {});
}

Action call(Callback callback)
{
    return Action([callback = std::move(callback)](Node&) { return std::make_unique<Call>(callback); });
}

Action show()
{
    return atOnce([](Node& node) { node.show(); });
}

Action hide()
{
    return atOnce([](Node& node) { node.hide(); });
}

Action removeSelf()
{
    return atOnce([](Node& node) { node.remove(); });
}

Action moveTo(float seconds, Vec2 target)
{
    return jumpTo(seconds, target, 0, 0);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps)
{
    return tween(seconds, [=](Node& node) {
        const Vec2 from = node.position();
        return [=, &node, move = node.beginMove(), placed = from, shift = Vec2{0, 0}](float part) mutable {
            if (!node.isLatestMove(move))
                return;
            const float hop = std::fmod(part * static_cast<float>(jumps), 1.0f);
            shift += node.position() - placed;
            placed = between(from, target, part) + Vec2{0, height * 4 * hop * (1 - hop)} + shift;
            node.setPosition(placed);
        };
    });
}

Action scaleTo(float seconds, Vec2 scale)
{
    return tween(seconds, [scale](Node& node) {
        return [scale, &node, from = node.scale()](float part) { node.setScale(between(from, scale, part)); };
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, Vec2(scale));
}

Action rotateBy(float seconds, float degrees)
{
    return tween(seconds, [degrees](Node& node) {
        // Whole turns are dropped, or a ring that spins for an hour would run out of precision.
        const float from = std::fmod(node.rotation(), 360.0f);
        return [degrees, &node, from](float part) { node.setRotation(from + degrees * part); };
    });
}

Action fadeTo(float seconds, int opacity)
{
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [to, &node, from = static_cast<float>(node.opacity())](float part) {
            node.setOpacity(static_cast<int>(std::lround(between(from, to, part))));
        };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, fullOpacity);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action animate(std::vector<std::string> pictures, float secondsEach)
{
    std::vector<Action> steps;
    for (auto& picture : pictures) {
        steps.emplace_back([picture = std::move(picture)](Node& node) {
            return std::make_unique<Call>([&node, picture] { dynamic_cast<Sprite&>(node).setPicture(picture); });
        });
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

Action over(float seconds, std::function<void(float)> change)
{
    return tween(seconds, [change = std::move(change)](Node&) { return change; });
}

Action sequence(std::vector<Action> steps)
{
    return Action([steps = std::move(steps)](Node&) { return std::make_unique<Sequence>(steps); });
}

Action together(std::vector<Action> parts)
{
    return Action([parts = std::move(parts)](Node& node) { return std::make_unique<Together>(parts, node); });
}

Action repeat(int times, const Action& action)
{
    return sequence(std::vector<Action>(static_cast<std::size_t>(times), action));
}

Action forever(const Action& action)
{
    return Action([action](Node&) { return std::make_unique<Forever>(action); });
}

} // namespace clinic
