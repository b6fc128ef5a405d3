/*
 * Turns the command line into options and runs the one subcommand that was named. The script, road
 * and scene commands each build a single game, while monkey builds a new one for each seed and
 * counts the failures. Commands report failure by throwing, which main turns into a message on
 * standard error and a failing exit status.
 */
#include "backend/Window.h"
#include "playtest/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace clinic;

struct Options {
    GameOptions game;
    // Tells a size that was asked for from the default, because monkey varies the size only when
    // none was given.
    bool sizeGiven = false;
    std::filesystem::path shots;
    bool draw = false;
    std::string scene;
    std::vector<std::pair<std::string, std::string>> values;
    int runs = 1;
};

void script(Options options)
{
    options.game.realGraphics = true;
    options.game.realAudio = true;
    // A missing or damaged file then doesn't stop the frames, and the session goes on.
    options.game.strict = false;
    Game game(options.game);
    runScript(game, std::cin, std::cout);
}

/// Sets up the child and whatever watches her, for `play` to use.
void watch(Options options, const std::function<void(Game&, Child&)>& play)
{
    // Has to be settled before the game is built, since the backends are chosen then, and shots
    // need the GL one. If both options are given, shots win over plain drawing.
    options.game.realGraphics = options.draw || !options.shots.empty();
    Game game(options.game);
    Child child(game);
    if (!options.shots.empty())
        takeShots(game, child, options.shots);
    else if (options.draw)
        child.onStep = [&] { game.draw(); };
    play(game, child);
}

void road(const Options& options)
{
    watch(options,
          [](Game& game, Child& child) { playRoad(game, child, [&] { std::cout << game.sceneName() << std::endl; }); });
}

void scene(const Options& options)
{
    watch(options, [&](Game& game, Child& child) {
        // Set before the scene opens, so that it starts with them. A value that doesn't begin with
        // a number makes std::stoi throw, and the command fails.
        for (const auto& [name, value] : options.values)
            game.set(name, std::stoi(value));
        game.open(options.scene);
        child.finishScene();
        // Whole seconds, rounded down: 150 frames print as 2 s.
        std::cout << game.sceneName() << " after " << game.frames() / Game::framesASecond << " s\n";
    });
}

void monkey(Options options)
{
    int failures = 0;
    // Seeds count up from the given one, so --seed 5 --runs 3 plays 5, 6 and 7. A failed run is
    // printed with its seed and the rest still go ahead. To repeat one, give the same --size and
    // --scene as well, because both change what follows from the seed.
    for (int run = 0; run < options.runs; ++run, ++options.game.seed) {
        try {
            runMonkey(options.game, !options.sizeGiven, options.scene);
        } catch (const std::exception& failure) {
            std::cout << "seed " << options.game.seed << ": " << failure.what() << std::endl;
            ++failures;
        }
    }
    std::cout << options.runs - failures << " of " << options.runs << " runs finished\n";
    if (failures > 0)
        throw std::runtime_error("repeat a failed run with: playtest monkey --runs 1 --seed SEED");
}

void describe(CLI::App& command, Options& options)
{
    // Subcommands inherit fallthrough when they are created, so this has to come before they are
    // added. It lets shared options such as --seed stand after the subcommand's name.
    command.require_subcommand(1)->fallthrough();
    const auto setSize = [&](const std::string& text) {
        options.game.size = parseWindowSize(text);
        options.sizeGiven = true;
    };
    command.add_option_function<std::string>("--size", setSize, "The window in points")->type_name("WxH");
    command.add_option("--seed", options.game.seed, "Of all random numbers")->capture_default_str();
    command.add_option("--assets", options.game.assets, "The pictures and sounds")->type_name("DIR");
    command.add_option("--data", options.game.data, "The writable folder; by default nothing is kept")
        ->type_name("DIR");

    const auto add = [&](const char* name, const char* description, auto run) {
        // The callback runs once parsing is over, so it sees the options wherever they stood on
        // the line. It holds them by reference to read the parsed values, but copies run, which is
        // gone when add returns.
        return command.add_subcommand(name, description)->final_callback([&options, run] { run(options); });
    };
    add("script", "Answers commands from standard input with lines of JSON", script);

    auto* roadCommand = add("road", "Plays from the title through every scene", road);
    auto* sceneCommand = add("scene", "Opens one scene and plays it to its end", scene);
    sceneCommand->add_option("class", options.scene)->required();
    sceneCommand->add_option("--set", options.values, "A shared or stored integer to set first")->type_name("NAME N");
    for (auto* watched : {roadCommand, sceneCommand}) {
        watched->add_option("--shots", options.shots, "Writes a PNG at each step")->type_name("DIR");
        watched->add_flag("--draw", options.draw, "Draws each step with the real renderer");
    }

    auto* monkeyCommand = add("monkey", "Throws random touches at scenes, then finishes them", monkey);
    monkeyCommand->add_option("--runs", options.runs, "Each takes the next seed")->check(CLI::PositiveNumber);
    monkeyCommand->add_option("--scene", options.scene, "Only this one")->type_name("CLASS");

    add("bench", "Measures frames, switches and memory", [](const Options& given) { runBench(given.game, std::cout); });
}

} // namespace

int main(int argc, char** argv)
try {
    Options options;
    CLI::App command("Plays Pocket Clinic on a simulated clock, with no display or sound card.");
    describe(command, options);
    // The command itself runs in here, through its callback. The macro handles parse errors and
    // help by returning an exit code from main; what a command throws goes on to the handler
    // below.
    CLI11_PARSE(command, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
