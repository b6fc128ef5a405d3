/*
 * Plays scenes with a single simulated finger. A scene's player is written as a plain script of
 * waits and touches; after each of them afterFrame asks whether the turn is over and, if so,
 * throws EndOfTurn, which playUntil catches before it starts the next turn. The flags pressing and
 * dragged decide whether a lift reaches the game and whether it counts as a moment to admire.
 */
#include "playtest/Child.h"

#include "playtest/Scenes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <utility>

namespace clinic {

namespace {

/// No scene takes ten minutes.
constexpr long patience = 600L * Game::framesASecond;
constexpr int longestRub = 10 * Game::framesASecond;
/// In window heights a frame.
constexpr float handPace = 0.02f;

/// Unwinds a player whose turn is over.
struct EndOfTurn {};

} // namespace

Vec2 centreOf(const Node& node)
{
    return apply(node.toWindow(), node.size() / 2.0f);
}

// The node must have a parent.
Vec2 windowPointBeside(const Node& node, Vec2 point)
{
    return apply(node.parent()->toWindow(), point);
}

void Child::finishScene()
{
    // Compares names, so a new scene of the same class does not count as finished.
    playUntil([this, name = game.sceneName()] { return game.sceneName() != name; });
}

void Child::playUntil(const std::function<bool()>& done)
{
    int playing = 0;
    std::string playingName;
    long deadline = 0;
    for (bool finished = done(); !finished;) {
        playing = scene().id();
        // Only a change of name renews the deadline. A player that takes turn after turn in one
        // scene, or restarts it, still runs out of patience.
        if (std::exchange(playingName, game.sceneName()) != game.sceneName())
            deadline = game.frames() + patience;
        if (game.frames() > deadline)
            throw std::runtime_error("the player cannot finish " + playingName);

        // Runs after frames, deep inside the player's calls. It notes the result of done, so the
        // loop need not ask again.
        turnIsOver = [&] {
            finished = done();
            return finished || scene().id() != playing || game.frames() > deadline;
        };
        try {
            // An interrupted turn may have left the finger down. Lifting it can itself end the
            // turn, so it happens inside the try.
            letGo();
            sceneNamed(playingName).player(*this);
            // Spends at least one frame a turn, so a player that does nothing still gets to the
            // deadline.
            wait(1.0f / Game::framesASecond);
        } catch (const EndOfTurn&) {
        }
        // The function refers to local variables here, and touches made outside playUntil must not
        // throw EndOfTurn.
        turnIsOver = nullptr;
    }
}

void Child::afterFrame()
{
    if (turnIsOver && turnIsOver())
        throw EndOfTurn{};
}

std::vector<const Sprite*> Child::all(std::string_view picture) const
{
    std::vector<const Sprite*> found;
    scene().visit([&](const Node& node) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->picture() == picture)
            found.push_back(sprite);
    });
    return found;
}

const Sprite& Child::find(std::string_view picture) const
{
    const auto found = all(picture);
    if (found.empty())
        throw std::runtime_error(game.sceneName() + " has no " + std::string(picture));
    return *found.front();
}

const Sprite* Child::sees(std::string_view picture) const
{
    for (const Sprite* sprite : all(picture))
        if (sees(*sprite))
            return sprite;
    return nullptr;
}

bool Child::sees(const Node& node) const
{
    return node.shown() && node.opacity() > 0 && !node.box().empty() &&
           Box{{0, 0}, windowSize()}.contains(centreOf(node));
}

void Child::wait(float seconds)
{
    // Rounds to whole frames; zero or less takes none.
    for (long left = std::lround(seconds * Game::framesASecond); left > 0; --left) {
        game.frame();
        afterFrame();
    }
}

void Child::press(Vec2 point)
{
    letGo();
    // Comes before the touch, so onStep finds the screen as the player saw it.
    admire();
    finger = glm::clamp(point, {0, 0}, windowSize());
    // Set before afterFrame, which may throw: the next letGo has to know that the finger is down.
    pressing = true;
    dragged = false;
    game.down(finger);
    afterFrame();
}

void Child::moveTo(Vec2 point)
{
    if (!pressing)
        throw std::logic_error("a finger must press before it moves");
    finger = glm::clamp(point, {0, 0}, windowSize());
    dragged = true;
    game.move(finger);
    afterFrame();
}

void Child::slideTo(Vec2 point)
{
    const Vec2 from = finger;
    // In a window 1000 high the pace is 20 points, so a way of 90 takes 1 + 4 = 5 moves of 18.
    // Even no distance makes one move.
    const int moves = 1 + static_cast<int>(glm::distance(from, point) / (handPace * windowSize().y));
    for (int move = 1; move <= moves; ++move)
        moveTo(glm::mix(from, point, static_cast<float>(move) / static_cast<float>(moves)));
}

void Child::rubAt(Vec2 point, const std::function<bool()>& needed)
{
    // Swings between the point and one point to its right, so that every move is a real one.
    for (int move = 0; move < longestRub && needed(); ++move)
        moveTo(point + Vec2(move % 2, 0));
}

void Child::lift()
{
    // A plain tap was already admired when it was pressed.
    if (pressing && dragged)
        admire();
    letGo();
}

void Child::letGo()
{
    // Clears the flag before the frame that may throw, so one press is not lifted twice.
    if (!std::exchange(pressing, false))
        return;
    game.up(finger);
    afterFrame();
}

void Child::tap(Vec2 point)
{
    press(point);
    lift();
}

void Child::drag(Vec2 from, Vec2 to)
{
    press(from);
    slideTo(to);
    lift();
}

} // namespace clinic
