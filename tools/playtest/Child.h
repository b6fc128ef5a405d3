#pragma once

#include "playtest/Game.h"

namespace clinic {

/// The middle of a node's picture, in window points.
Vec2 centreOf(const Node& node);
/// A point of the space that the node itself is placed in, in window points.
Vec2 windowPointBeside(const Node& node, Vec2 point);

/// Someone who plays the game with one finger, and can only look and touch. The finger cannot leave the window.
class Child {
public:
    explicit Child(Game& game) : game(game) {}

    /// Has the running scene's player take turns until another class of scene runs. Throws if none ever does.
    void finishScene();
    /// The same until the condition holds, which is tested on every frame.
    void playUntil(const std::function<bool()>& done);

    const Scene& scene() const { return game.scene(); }
    Vec2 windowSize() const { return game.size(); }

    /// The sprites with that picture, hidden or not, in drawing order.
    std::vector<const Sprite*> all(std::string_view picture) const;
    /// The first of them. Throws if there is none.
    const Sprite& find(std::string_view picture) const;
    /// The first of them that is shown, is not transparent and has its middle in the window, or null.
    const Sprite* sees(std::string_view picture) const;
    bool sees(const Node& node) const;

    // All that follows takes frames. When a frame ends the scene or the play, a player's turn ends there and then,
    // so the sprites that a player has found are good for as long as it runs.

    void wait(float seconds);
    void press(Vec2 point);
    /// One move event.
    void moveTo(Vec2 point);
    /// Moves in a straight line, at the pace of a hand.
    void slideTo(Vec2 point);
    /// Moves to and fro by a hair at a point, for as long as the condition holds but no more than ten seconds.
    void rubAt(Vec2 point, const std::function<bool()>& needed);
    void lift();

    void tap(Vec2 point);
    void tap(const Node& node) { tap(centreOf(node)); }
    void drag(Vec2 from, Vec2 to);

    /// Marks a moment worth a picture. Every press is one, and so is the end of every drag.
    void admire() const { onStep(); }
    Callback onStep = [] {};

    /// What a player cannot read off the screen, such as which instruments it has tried. Anything new reads 0.
    std::map<std::string, int> memory;

private:
    void afterFrame();
    void letGo();

    Game& game;
    Vec2 finger{0, 0};
    bool pressing = false;
    bool dragged = false;
    std::function<bool()> turnIsOver;
};

} // namespace clinic
