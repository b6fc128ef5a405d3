/*
 * Throws seeded random play at one scene and then has the child finish whatever scene is running.
 * Leftover values go into the shared and stored integers first, then the scene opens, and the
 * child's right touches alternate with bouts of the monkey's antics until the bouts run out or the
 * scene changes. Meanwhile a hook around each frame throws if a loop plays on past a change of
 * scene.
 */
#include "playtest/Commands.h"

#include "engine/Random.h"
#include "playtest/Scenes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace clinic {

namespace {

constexpr std::array<Vec2, 7> windowSizes{
    {{640, 1136}, {768, 1024}, {1080, 2340}, {480, 800}, {720, 1280}, {540, 1260}, {1536, 2048}}};

/// What earlier play, or a damaged store, may have left behind.
struct Leftover {
    const char* name;
    int lowest;
    int highest;
};

constexpr std::array leftovers{
    Leftover{"Bridge", -1, 2},         Leftover{"Train_Bridge", -1, 2},  Leftover{"sound_1", -1, 13},
    Leftover{"Cut_Teeth", -1, 10},     Leftover{"Swelling", -1, 4},      Leftover{"Whole_SP", -1, 5},
    Leftover{"SkeletonRandom", -1, 4}, Leftover{"point_Random", -1, 5},  Leftover{"LastScreen", 1, 2},
    Leftover{"BG_Sound", 0, 1},        Leftover{"All_Sound", 0, 1},      Leftover{"Temprature_Indesx", 1, 3},
    Leftover{"Yellow_Index_1", 3, 8},  Leftover{"Yellow_Index_2", 3, 7}, Leftover{"Dust_Index_1", 3, 9},
    Leftover{"Dust_Index_2", 3, 8},    Leftover{"Drawing_Index", 1, 8},
};
constexpr std::array examinationSteps{0, 23, 27, 200};
constexpr std::array instruments{1, 2, 3, 4, 5, 6, 8};

constexpr std::array waysOut{"BT_Back.png", "Skip_button.png", "Skip_button_1.png", "Level_Screen_back_btn.png"};

/// The one loop that may outlive its scene.
constexpr auto siren = "Ambulance_Sound.mp3";

class Monkey {
public:
    // The stage already draws from the seed itself, so the dice take its complement: a different
    // sequence that still follows from the one seed. The initializer of mayLeave rolls these dice,
    // so they must stay declared before it.
    Monkey(Game& game, Child& child, std::uint64_t seed) : game(game), child(child), dice(~seed) {}

    void leaveThingsBehind()
    {
        for (const auto& [name, lowest, highest] : leftovers)
            game.set(name, dice.between(lowest, highest));
        game.set("ToolIndex_Main", oneOf(examinationSteps));
        game.set("Music_Index", oneOf(instruments));
    }

    std::string anyScene() { return std::string(oneOf(allScenes()).name); }

    /// The player and the monkey take turns, so that the monkey's play begins anywhere in the scene.
    void interfere()
    {
        const std::string scene = game.sceneName();
        const int mostAntics = oneOf(std::array{1, 3, 8, 25});
        // The longer a bout may be, the fewer there are: the upper bound is 200 / (1 + 4) = 40
        // bouts of a single antic, but 200 / (25 + 4) = 6 bouts of up to 25.
        for (int bouts = dice.between(1, 200 / (mostAntics + 4)); bouts > 0 && game.sceneName() == scene; --bouts) {
            letThePlayerPlay();
            for (int antics = dice.between(1, mostAntics); antics > 0 && game.sceneName() == scene; --antics)
                doSomething();
        }
    }

private:
    template <class Choices>
    typename Choices::value_type oneOf(const Choices& choices)
    {
        return choices[dice.below(static_cast<int>(choices.size()))];
    }

    bool percent(int chance) { return dice.below(100) < chance; }

    /// For a while, or until the moment that touch comes back on, when things are often still sliding.
    void letThePlayerPlay()
    {
        // Two draws, one inside the other, favour short turns: if the inner one gives 4, the turn
        // lasts 0 to 239 frames.
        const long handOver = game.frames() + dice.below(dice.between(1, 15) * Game::framesASecond);
        const bool pounces = percent(50);
        bool wasListening = true;
        child.playUntil([&, scene = game.sceneName()] {
            // True only in the check where listening turns from false to true. The exchange stores
            // the new state before the right-hand side reads it, and starting from true keeps a
            // scene that already listens from counting as a return.
            const bool touchIsBack = !std::exchange(wasListening, game.scene().listening()) && wasListening;
            return game.frames() >= handOver || (pounces && touchIsBack) || game.sceneName() != scene;
        });
    }

    void doSomething()
    {
        // Out of a thousand: 350 taps, 350 drags, 100 touches with two fingers, 180 waits of up to
        // 89 frames, 10 trips to the background and 10 presses of the back key. A monkey that may
        // not leave does nothing on those last 10.
        const int roll = dice.below(1000);
        if (roll < 350)
            touch(0, 0);
        else if (roll < 700)
            touch(0, dice.between(1, 5));
        else if (roll < 800)
            touchWithTwoFingers();
        else if (roll < 980)
            game.wait(static_cast<float>(dice.below(90)) / Game::framesASecond);
        else if (roll < 990)
            game.pause(0.1f);
        else if (mayLeave)
            game.back();
    }

    void touch(Input::Finger finger, int strokes)
    {
        const Vec2 start = aimAPress();
        game.down(start, finger);
        game.up(wander(finger, start, strokes), finger);
    }

    void touchWithTwoFingers()
    {
        const Vec2 start = aimAPress();
        game.down(start, 0);
        // The first finger stays down while the second makes its whole touch, so the game sees
        // both at once. It is lifted last, from wherever it came to rest.
        const Vec2 resting = wander(0, start, dice.below(2));
        touch(1, dice.below(3));
        game.up(wander(0, resting, dice.below(2)), 0);
    }

    Vec2 wander(Input::Finger finger, Vec2 from, int strokes)
    {
        for (; strokes > 0; --strokes) {
            const Vec2 to = aim();
            const int moves = dice.between(1, 20);
            // Each stroke takes one frame a step, so the same distance may be crossed in one jump
            // or in 20 small moves. The last step has the factor 1 and ends on the target.
            for (int move = 1; move <= moves; ++move)
                game.move(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)), finger);
            from = to;
        }
        return from;
    }

    Vec2 aimAPress()
    {
        // Aims again until the point is off the buttons that leave the scene. Only the press is
        // checked, so a drag may still pass over one. Each try at a moving thing runs a frame, so
        // game time can pass before the finger goes down.
        while (true) {
            const Vec2 point = percent(40) ? aimAtMovingThing() : aim();
            const auto leaves = [&](const char* picture) {
                const Sprite* button = child.sees(picture);
                return button && button->isUnder(point);
            };
            if (mayLeave || std::ranges::none_of(waysOut, leaves))
                return point;
        }
    }

    /// Watches for one frame. The hand hint is always on the move, and so does not count.
    Vec2 aimAtMovingThing()
    {
        std::map<int, Vec2> before;
        game.scene().visit([&](const Node& node) { before[node.id()] = node.position(); });
        game.frame();
        // A sprite that appeared during the frame has no entry, so it is compared with a default
        // Vec2 and counts as moving unless it stands exactly there.
        return aimAt([&](const Sprite& sprite) {
            return before[sprite.id()] != sprite.position() && !sprite.picture().starts_with("Hand1");
        });
    }

    /// Mostly at something on the screen.
    Vec2 aim()
    {
        // The chance is rolled once for the whole aim, not for each sprite. In the other 30 of 100
        // no sprite qualifies, and aimAt falls back to a point anywhere in the window.
        return aimAt([anything = percent(70)](const Sprite&) { return anything; });
    }

    /// Anywhere at all if there is no such sprite.
    Vec2 aimAt(const std::function<bool(const Sprite&)>& wanted)
    {
        std::vector<Vec2> points;
        game.scene().visit([&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (!sprite || !sprite->shown() || !wanted(*sprite))
                return;
            // Picks a random spot inside the sprite, carries it into the window and drops it if it
            // lands outside, so a sprite that is partly off the screen is sometimes passed over.
            if (const Vec2 point = apply(node.toWindow(), node.size() * anyPart());
                Box{{0, 0}, game.size()}.contains(point))
                points.push_back(point);
        });
        return points.empty() ? game.size() * anyPart() : oneOf(points);
    }

    // Maps -1 to 0 and 1 to 1, for each axis by itself: a spread of -0.5 becomes a quarter of the
    // way across.
    Vec2 anyPart() { return (Vec2{dice.spread(), dice.spread()} + 1.0f) / 2.0f; }

    Game& game;
    Child& child;
    Random dice;
    /// Most monkeys keep off the ways out, or few would get far into a scene.
    bool mayLeave = percent(25);
};

/// Throws when a scene leaves a loop playing for the next.
void watchLoops(Game& game)
{
    game.aroundFrame = [&game](const Callback& advance) {
        // Compares ids rather than names, so a scene that is replaced by a new one of the same
        // class is checked too.
        const int before = game.scene().id();
        advance();
        if (game.scene().id() == before)
            return;
        for (const auto& loop : game.loops())
            if (loop != siren)
                throw std::runtime_error(loop + " loops on into " + game.sceneName());
    };
}

} // namespace

void runMonkey(GameOptions options, bool varySize, const std::string& onlyScene)
{
    // Read now, because the options are moved into the game before the monkey needs the seed.
    const auto seed = options.seed;
    // The size follows from the seed: seed 9 gives 9 % 7 = 2, the third size.
    if (varySize)
        options.size = windowSizes[seed % windowSizes.size()];
    Game game(std::move(options));
    watchLoops(game);

    Child child(game);
    Monkey monkey(game, child, seed);
    // Has to come before the scene opens, so that the scene starts out with these values.
    monkey.leaveThingsBehind();
    game.open(onlyScene.empty() ? monkey.anyScene() : onlyScene);
    monkey.interfere();
    child.finishScene();
}

} // namespace clinic
