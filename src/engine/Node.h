#pragma once

#include "engine/Action.h"
#include "engine/Draft.h"
#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace clinic {

class DrawList;
class Task;

/// A place in the scene graph. It owns its children, whose positions count from the lower left corner of its own
/// picture. They follow its position, scale, rotation and visibility, but not its opacity, colour or flips.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    template <class Kind>
    Kind& add(Draft<Kind> draft)
    {
        Kind& child = *draft.node;
        adopt(std::move(draft.node), draft.zOrder);
        return child;
    }
    /// Destroys this node.
    void remove();
    void removeChildren() { children.clear(); }
    const Node* parent() const { return parentNode; }

    /// This node and all below it, hidden or not, in drawing order.
    void visit(const std::function<void(const Node&)>& visitor) const;

    Vec2 position() const { return place; }
    void setPosition(Vec2 position) { place = position; }
    void setAnchor(Vec2 anchor) { pivot = anchor; }
    Vec2 scale() const { return stretch; }
    void setScale(Vec2 scale) { stretch = scale; }
    void setScale(float scale) { stretch = Vec2(scale); }
    /// In degrees, clockwise.
    float rotation() const { return angle; }
    void setRotation(float degrees) { angle = degrees; }
    virtual Vec2 size() const { return {0, 0}; }

    int opacity() const { return alpha; }
    void setOpacity(int opacity);
    bool visible() const { return isVisible; }
    void setVisible(bool visible) { isVisible = visible; }
    void show() { isVisible = true; }
    void hide() { isVisible = false; }
    /// Visible, and so is everything above it.
    bool shown() const { return isVisible && (!parentNode || parentNode->shown()); }

    int tag() const { return tagValue; }
    void setTag(int tag) { tagValue = tag; }
    const std::string& name() const { return nodeName; }
    void setName(std::string name) { nodeName = std::move(name); }
    /// No other node has it, before or after.
    int id() const { return serial; }

    /// The upright box around the picture, in the parent's space, whether it is hidden or not.
    Box box() const { return Box{{0, 0}, size()}.through(toParent()); }
    /// Whether the box holds a point of the window.
    bool isUnder(Vec2 windowPoint) const;
    /// Whether the boxes of two siblings meet.
    bool meets(const Node& sibling) const { return box().meets(sibling.box()); }

    Transform toParent() const;
    Transform toWindow() const;
    Vec2 fromWindow(Vec2 windowPoint) const;

    /// The action begins with the next frame in which this node is part of the running scene.
    void run(Action action);
    /// Timers go on.
    void stopActions();

    /// A timer replaces the one of the same name, if that is still waiting.
    void startTimer(const std::string& name, float seconds, Callback callback);
    /// An interval of 0 is every frame.
    void startRepeatingTimer(const std::string& name, float interval, Callback callback);
    void stopTimer(const std::string& name);

    /// Holds this node's own actions and timers, not its children's.
    void pause() { isPaused = true; }
    void resume() { isPaused = false; }
    bool paused() const { return isPaused; }

    /// Of the moves running on a node, only the latest may place it.
    unsigned beginMove() { return ++movesBegun; }
    bool isLatestMove(unsigned move) const { return move == movesBegun; }

    /// Adds this node and all below it to the list.
    void draw(DrawList& list, const Transform& parentToWindow = Transform(1)) const;

protected:
    /// Draws the node itself between the children behind it and those before it.
    virtual void drawFamily(DrawList& list, const Transform& toWindow) const;
    virtual void drawSelf(DrawList& /*list*/, const Transform& /*toWindow*/) const {}
    /// Whether nothing drawn before this node would be seen.
    virtual bool coversWindow(const DrawList& /*list*/, const Transform& /*toWindow*/) const { return false; }
    /// For nodes that change by themselves; it must not call back into the game.
    virtual void age(float /*seconds*/) {}

private:
    friend class Stage;

    using Children = std::vector<std::unique_ptr<Node>>;

    void adopt(std::unique_ptr<Node> child, int z);
    Children::const_iterator firstChildAbove(int z) const;
    void stopTasksNamed(const std::string& timerName);

    /// Ages this node and all below it, and gathers their tasks.
    void beginFrame(float seconds, std::vector<std::shared_ptr<Task>>& due);
    void stopAllTasksBelow();

    int serial;
    Node* parentNode = nullptr;
    Children children;
    int zOrder = 0;

    Vec2 place{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 stretch{1, 1};
    float angle = 0;
    int alpha = fullOpacity;
    bool isVisible = true;
    int tagValue = -1;
    std::string nodeName;

    std::vector<std::shared_ptr<Task>> tasks;
    bool isPaused = false;
    unsigned movesBegun = 0;
};

} // namespace clinic
