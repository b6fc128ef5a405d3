/*
 * Runs short command scripts against a game and checks the JSON that comes back. answersTo feeds
 * the text to runScript and parses each output line, so a test can look up an answer by the
 * position of its command.
 */
#include "playtest/Commands.h"
#include "support/Playing.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

namespace clinic {
namespace {

using nlohmann::json;

std::vector<json> answersTo(const std::string& script, GameOptions options = {})
{
    Game game(std::move(options));
    std::istringstream lines(script);
    std::stringstream text;
    runScript(game, lines, text);
    std::vector<json> answers;
    for (std::string line; std::getline(text, line);)
        answers.push_back(json::parse(line));
    return answers;
}

TEST(Script, EachAnswerTellsTheSceneTheLoopsAndWhatHappenedSinceTheLast)
{
    // The leading wait 0 takes the first answer, which keeps whatever happened at the start out of
    // the one for down at index 1.
    const auto answers =
        answersTo("wait 0\ndown 75 870\nset Music_Index 8\nset Bridge 5\nget Music_Index\nget Bridge\n");
    ASSERT_EQ(answers.size(), 6);
    EXPECT_EQ(answers[1], json::parse(R"({"scene": "MainMenu", "loops": ["Ambulance_Sound.mp3"],
                                          "events": ["sound:test10.mp3", "host:Share"]})"));
    EXPECT_EQ(answers[4]["value"], 8);
    EXPECT_EQ(answers[5]["value"], 5);
}

TEST(Script, ALineThatCannotBeCarriedOutGetsAnErrorAndTheScriptGoesOn)
{
    const auto answers = answersTo("\njump\nopen Nowhere\ndown 1\nup 1 2 3\nwait -1\nset A b\nopen \xff\nback\n");
    // The empty first line gets an answer too: eight bad lines and the final back make nine.
    ASSERT_EQ(answers.size(), 9);
    for (const auto& answer : answers)
        EXPECT_EQ(answer.contains("error"), &answer != &answers.back()) << answer;
}

TEST(Script, NodesAndShotsShowTheRunningScene)
{
    const TempFolder folder;
    const auto shot = folder / "a shot.png";
    const auto nodes =
        answersTo("nodes\nshot " + shot.string(), {.size = {320, 568}, .realGraphics = true})[0]["nodes"];
    EXPECT_EQ(nodes[1]["parent"], nodes[0]["id"]);
    EXPECT_EQ(nodes[1]["picture"], "SplashScreen_bg.png");
    // A 320 by 568 window shows the scene at half its size, hence the two factors of 0.5.
    EXPECT_EQ(nodes[1]["toWindow"], json::parse("[0.5, 0, 0, 0.5, 0, 0]"));
    EXPECT_EQ(nodes.back()["shown"], false);
    EXPECT_EQ(Image::sizeOfPng(readFile(shot).value()), Vec2(320, 568));
}

} // namespace
} // namespace clinic
