/*
 * Runs an action on its node frame by frame, and passes the time a late callback left over to the
 * tasks begun inside it.
 */
#include "engine/Task.h"

#include "engine/Node.h"

#include <algorithm>
#include <utility>

namespace clinic {

namespace {

std::uint64_t tasksStarted = 0;
double callbackLateness = 0;

} // namespace

Task::Task(Node& node, Action action, std::string timerName)
    : owner(node), action(std::move(action)), name(std::move(timerName)), order(++tasksStarted),
      headStart(callbackLateness)
{
}

void Task::advance(double seconds)
{
    if (over || owner.paused())
        return;
    if (!progress)
        progress = action.startOn(owner);
    frameSeconds = seconds;
    if (progress->advance(*this, seconds + std::exchange(headStart, 0)))
        stop();
}

void Task::callBack(const Callback& callback, double late) const
{
    // Capped at one frame: 0.05 late in a 0.02 frame hands on 0.02.
    callbackLateness = std::min(late, frameSeconds);
    callback();
    callbackLateness = 0;
}

} // namespace clinic
