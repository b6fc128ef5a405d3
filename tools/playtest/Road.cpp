/*
 * Plays the whole game through with the child and checks afterwards that she passed each listed
 * scene and the full number of instruments. It can also hook a numbered screenshot onto each of
 * her steps.
 */
#include "playtest/Commands.h"

#include "playtest/Scenes.h"

#include <set>

namespace clinic {

namespace {

constexpr std::size_t instrumentCount = 7;
/// A road that opens this many scenes is going round in circles.
constexpr int mostScenes = 100;

} // namespace

void playRoad(Game& game, Child& child, const Callback& onScene)
{
    std::set<std::string> scenes;
    std::set<int> instruments;
    child.memory.clear();
    // The road starts on the title, so the first round runs whatever the name is; after that,
    // reaching the title ends the loop.
    for (int opened = 0; opened == 0 || game.sceneName() != "MainMenu"; ++opened) {
        if (opened == mostScenes)
            throw std::runtime_error("the road never ends");
        onScene();
        scenes.insert(game.sceneName());
        if (game.sceneName() == "Music_Intrument")
            instruments.insert(game.get("Music_Index"));
        child.finishScene();
    }
    onScene();

    for (const auto& scene : allScenes())
        if (!scenes.contains(std::string(scene.name)))
            throw std::runtime_error("the road did not pass " + std::string(scene.name));
    if (instruments.size() != instrumentCount)
        throw std::runtime_error("the road did not pass every instrument");
}

void takeShots(Game& game, Child& child, const std::filesystem::path& folder)
{
    // The hook outlives this call, so it owns its copy of the folder and its counter. The game is
    // held by reference and must outlive the hook.
    child.onStep = [&game, folder, taken = 0]() mutable {
        // Adding 10000 and cutting off the first digit pads with zeros: 7 becomes 10007 and then
        // 0007, so the files sort in the order taken.
        const auto fourDigits = std::to_string(10000 + ++taken).substr(1);
        game.shot(folder / (fourDigits + "-" + game.sceneName() + ".png"));
    };
}

} // namespace clinic
