#pragma once

#include "engine/Action.h"

#include <optional>
#include <string>

namespace clinic {

class Task;

/// How far one action has got on one node.
class Progress {
public:
    virtual ~Progress() = default;

    /// Spends the seconds, and once it is over returns those it did not need.
    virtual std::optional<double> advance(Task& task, double seconds) = 0;
};

/// An action or a timer that a node is running. The stage shares it for the length of a frame, so that a callback
/// may stop it, or destroy its node, from within.
class Task {
public:
    /// Only timers have a name.
    Task(Node& node, Action action, std::string timerName);

    void advance(double seconds);

    void stop() { over = true; }
    bool stopped() const { return over; }

    /// Gone once the task is stopped.
    Node& node() const { return owner; }
    const std::string& timerName() const { return name; }
    bool startedBefore(const Task& other) const { return order < other.order; }

    /// Calls a callback that fell due `late` seconds before the end of this frame. The tasks that it starts make
    /// that time up, which keeps a chain of callbacks as exact as one sequence.
    void callBack(const Callback& callback, double late) const;

private:
    Node& owner;
    Action action;
    std::string name;
    std::unique_ptr<Progress> progress;
    std::uint64_t order;
    double headStart;
    double frameSeconds = 0;
    bool over = false;
};

} // namespace clinic
