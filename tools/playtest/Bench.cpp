/*
 * Measures the game's speed and memory use and prints every figure as a line of JSON. Times are
 * given as multiples of a still scene with one picture, which makes them depend less on the
 * machine. One lap through the game is timed frame by frame; the later laps draw only now and then
 * and show whether memory keeps growing. Last comes a page covered with stamps, compared with the
 * same page empty.
 */
#include "playtest/Commands.h"

#include "backend/GlGraphics.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

namespace clinic {

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

constexpr int stillFrames = 600;
constexpr int laps = 10;
/// The laps after the first only have to bring every picture into memory.
constexpr int framesBetweenDrawings = 20;
constexpr int manyStamps = 200'000;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy. For an even count it takes the upper of the two middle values: of 600
// samples, the one at index 300. An empty list throws.
double median(Samples samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

/// "VmRSS:" is what is resident now, and "VmHWM:" the most there has been.
double megabytes(std::string_view field)
{
    // Reads word by word until the field, colon included, and takes the number after it. "VmRSS:
    // 2048 kB" gives 2.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == field && status >> kilobytes)
            return kilobytes / 1024;
    throw std::runtime_error("the system does not tell how much memory is in use");
}

// In milliseconds. The whole includes the logic, which is the step and the making of the draw
// list.
struct FrameTime {
    double logic;
    double whole;
};

FrameTime timeFrame(const Callback& advance)
{
    const auto start = Clock::now();
    advance();
    const DrawList& list = stage().compose();
    const double logic = millisecondsSince(start);
    stage().graphics().drawFrame(list);
    GlGraphics::finish();
    return {logic, millisecondsSince(start)};
}

// Plays and draws without a touch. The median keeps a few slow frames from moving the result.
double untouchedFrame(Game& game)
{
    Samples frames;
    for (int frame = 0; frame < stillFrames; ++frame)
        frames.push_back(timeFrame([&] { game.frame(); }).whole);
    return median(frames);
}

struct OnePicture : Scene {
    OnePicture() : Scene("OnePicture") { add(stretched("SplashScreen_bg.png")); }
};

// Times are kept by scene name. Both maps get their samples together, so a scene found in one is
// in the other too.
struct Lap {
    std::map<std::string, Samples> frames;
    std::map<std::string, Samples> logic;
    double slowestSwitch = 0;
};

// Lends the game another aroundFrame for one lap and then puts the usual one back. The function
// receives the frame's step and has to call it, or the game stands still.
void playLap(Game& game, const std::function<void(const Callback&)>& aroundFrame)
{
    const auto usual = std::exchange(game.aroundFrame, aroundFrame);
    Child child(game);
    playRoad(game, child, [&] { game.takeEvents(); });
    game.aroundFrame = usual;
}

Lap timeLap(Game& game)
{
    Lap lap;
    playLap(game, [&](const Callback& advance) {
        // Taken before the step: another id afterwards means that this frame switched scenes. Its
        // time is then filed under the new scene's name.
        const int before = game.scene().id();
        const auto [logic, whole] = timeFrame(advance);
        lap.frames[game.sceneName()].push_back(whole);
        lap.logic[game.sceneName()].push_back(logic);
        if (game.scene().id() != before)
            lap.slowestSwitch = std::max(lap.slowestSwitch, whole);
    });
    return lap;
}

double memoryAfterQuickLap(Game& game)
{
    playLap(game, [&](const Callback& advance) {
        advance();
        if (game.frames() % framesBetweenDrawings == 0)
            game.draw();
    });
    untouchedFrame(game); // Lets the title settle.
    return megabytes("VmRSS:");
}

/// A stroke lays one stamp a point. These run to and fro across the whole page.
void scribble(Game& game)
{
    constexpr Box page{{45, 300}, {595, 870}};
    // The page is 550 wide, so 200,000 / 550 + 1 = 364 strokes, enough for 200,200 stamps.
    constexpr int strokes = manyStamps / static_cast<int>(page.max.x - page.min.x) + 1;
    const Vec2 scale = game.scene().layoutScale();
    game.down(Vec2{page.min.x, page.max.y} * scale);
    for (int stroke = 1; stroke <= strokes; ++stroke) {
        // Every stroke ends a little further from the top edge. Odd ones end at the right and even
        // ones at the left, since the finger went down at the left.
        const float y = page.max.y - page.size().y * static_cast<float>(stroke) / strokes;
        game.move(Vec2{stroke % 2 == 0 ? page.min.x : page.max.x, y} * scale);
    }
    game.up({0, 0});
}

} // namespace

void runBench(GameOptions options, std::ostream& figures)
{
    const auto print = [&](const std::string& name, double value) {
        figures << nlohmann::json{{"name", name}, {"value", std::round(value * 1000) / 1000}} << std::endl;
    };

    double emptyMemory = 0;
    options.realGraphics = true;
    options.realAudio = true;
    options.beforeLaunch = [&] {
        // One empty frame is drawn first, so whatever a first drawing takes up counts as part of
        // the empty memory.
        timeFrame([] {});
        emptyMemory = megabytes("VmRSS:");
    };
    Game game(std::move(options));

    stage().present(Scene::create<OnePicture>());
    const double floor = untouchedFrame(game);
    print("floor_ms", floor);

    game.open("MainMenu");
    const Lap lap = timeLap(game);
    // Read before the quick laps, because this peak covers the whole life of the process so far.
    const double peakMemory = megabytes("VmHWM:");
    double costliestLogic = 0;
    for (const auto& [scene, frames] : lap.frames) {
        print("frame/" + scene, median(frames) / floor);
        costliestLogic = std::max(costliestLogic, median(lap.logic.at(scene)));
    }
    print("logic", costliestLogic / floor);
    print("switch", lap.slowestSwitch / floor);

    const double afterSecondLap = memoryAfterQuickLap(game);
    double afterLastLap = 0;
    // Two laps are done, so counting from 2 to 9 adds eight and makes ten. Growth is measured from
    // the second lap, since the first still loads pictures.
    for (int played = 2; played < laps; ++played)
        afterLastLap = memoryAfterQuickLap(game);

    game.open("Self_Drawing_Class");
    const double emptyPage = untouchedFrame(game);
    scribble(game);
    print("colouring", untouchedFrame(game) / emptyPage);
    print("memory_mb", peakMemory - emptyMemory);
    print("memory_growth", afterLastLap / afterSecondLap);
}

} // namespace clinic
