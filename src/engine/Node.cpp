/*
 * Keeps a tree of nodes sorted by z, and chains each node's position, scale, rotation and pivot
 * into transforms that lead up to the window. Actions and timers are both tasks in one list, told
 * apart by their timer name. A stopped task stays in that list until beginFrame drops it; the
 * others are gathered for the stage to advance.
 */
#include "engine/Node.h"

#include "engine/Task.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace clinic {

namespace {

int nodesMade = 0;

/// The tasks without a name are the actions.
const std::string noTimer;

} // namespace

Node::Node() : serial(++nodesMade) {}

Node::~Node()
{
    // The stage's list for the current frame may still share these tasks, so they can outlive the
    // node and have to be stopped here.
    for (const auto& task : tasks)
        task->stop();
}

void Node::adopt(std::unique_ptr<Node> child, int z)
{
    child->parentNode = this;
    child->zOrder = z;
    children.insert(firstChildAbove(z), std::move(child));
}

// Relies on the children being sorted by z, which adopt keeps up. With z values -1, 0, 0 and 2, a
// new child of z 0 goes in at index 3, after its equals, and so is drawn over them.
Node::Children::const_iterator Node::firstChildAbove(int z) const
{
    return std::partition_point(children.begin(), children.end(),
                                [z](const auto& child) { return child->zOrder <= z; });
}

void Node::remove()
{
    if (!parentNode)
        return;
    auto& siblings = parentNode->children;
    // Erasing the owning pointer destroys this node, so nothing after this line may touch its
    // members.
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; }));
}

void Node::visit(const std::function<void(const Node&)>& visitor) const
{
    const auto front = firstChildAbove(-1);
    std::for_each(children.begin(), front, [&](const auto& child) { child->visit(visitor); });
    visitor(*this);
    std::for_each(front, children.end(), [&](const auto& child) { child->visit(visitor); });
}

void Node::setOpacity(int opacity)
{
    alpha = std::clamp(opacity, 0, fullOpacity);
}

bool Node::isUnder(Vec2 windowPoint) const
{
    // The box is in the parent's space, so the point is brought there first; a root has no parent
    // and takes it as it is.
    return box().contains(parentNode ? parentNode->fromWindow(windowPoint) : windowPoint);
}

Transform Node::toParent() const
{
    const float sine = std::sin(glm::radians(angle));
    const float cosine = std::cos(glm::radians(angle));
    // The sine's signs make the rotation clockwise with y pointing up: at 90 degrees, right
    // becomes (0, -1), which is down.
    const Vec2 right = Vec2{cosine, -sine} * stretch.x;
    const Vec2 up = Vec2{sine, cosine} * stretch.y;
    const Vec2 toAnchor = pivot * size();
    // The position is where the anchor lands, not the corner. An unrotated 100 by 50 node with
    // pivot 0.5, placed at (200, 100), has its corner at (150, 75).
    return {{right, 0}, {up, 0}, {place - right * toAnchor.x - up * toAnchor.y, 1}};
}

Transform Node::toWindow() const
{
    return parentNode ? parentNode->toWindow() * toParent() : toParent();
}

Vec2 Node::fromWindow(Vec2 windowPoint) const
{
    return apply(glm::inverse(toWindow()), windowPoint);
}

void Node::run(Action action)
{
    tasks.push_back(std::make_shared<Task>(*this, std::move(action), noTimer));
}

void Node::stopActions()
{
    stopTasksNamed(noTimer);
}

void Node::startTimer(const std::string& name, float seconds, Callback callback)
{
    stopTimer(name);
    tasks.push_back(std::make_shared<Task>(*this, sequence(delay(seconds), call(std::move(callback))), name));
}

void Node::startRepeatingTimer(const std::string& name, float interval, Callback callback)
{
    stopTimer(name);
    tasks.push_back(std::make_shared<Task>(*this, forever(delay(interval), call(std::move(callback))), name));
}

void Node::stopTimer(const std::string& name)
{
    stopTasksNamed(name);
}

void Node::stopTasksNamed(const std::string& timerName)
{
    for (const auto& task : tasks)
        if (task->timerName() == timerName)
            task->stop();
}

void Node::stopAllTasksBelow()
{
    for (const auto& task : tasks)
        task->stop();
    for (const auto& child : children)
        child->stopAllTasksBelow();
}

void Node::beginFrame(float seconds, std::vector<std::shared_ptr<Task>>& due)
{
    std::erase_if(tasks, [](const auto& task) { return task->stopped(); });
    due.insert(due.end(), tasks.begin(), tasks.end());
    // A paused node's tasks are still gathered; only its own ageing is left out here, and its
    // children are not held.
    if (!isPaused)
        age(seconds);
    for (const auto& child : children)
        child->beginFrame(seconds, due);
}

void Node::draw(DrawList& list, const Transform& parentToWindow) const
{
    if (isVisible)
        drawFamily(list, parentToWindow * toParent());
}

void Node::drawFamily(DrawList& list, const Transform& toWindow) const
{
    const auto drawChild = [&](const auto& child) { child->draw(list, toWindow); };
    const auto front = firstChildAbove(-1);

    // Nothing under a backdrop or a loading screen is drawn, or even decoded.
    for (auto cover = children.end(); cover != front;) {
        // The search runs from the topmost child down to the lowest with z 0 or more. The first
        // visible one that covers the window is drawn with those above it, and the node itself is
        // skipped.
        const Node& child = **--cover;
        if (child.isVisible && child.coversWindow(list, toWindow * child.toParent())) {
            std::for_each(cover, children.end(), drawChild);
            return;
        }
    }

    std::for_each(children.begin(), front, drawChild);
    drawSelf(list, toWindow);
    std::for_each(front, children.end(), drawChild);
}

} // namespace clinic
