/*
 * Runs the real graphics and audio on assets that were damaged on purpose, and checks that each
 * damaged file is reported once while the game goes on. playWith() builds a folder of links to the
 * true assets, has inflict() spoil the chosen ones, plays two scenes and returns the reported
 * problems. The tests compare that list with the files they damaged.
 */
#include "support/Playing.h"
#include "support/TempFolder.h"

namespace clinic {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, CutShort, RandomBytes, Scrambled };

// The file is a link to the true asset. Removing it before writing puts a damaged copy in its
// place and leaves the asset itself alone.
void inflict(Damage damage, const fs::path& file)
{
    auto bytes = readFile(file).value();
    fs::remove(file);
    // The fixed seed gives the same damage on each run.
    Random dice(1);
    const auto randomise = [&](std::size_t from, std::size_t to) {
        for (; from < to; ++from)
            bytes[from] = static_cast<char>(dice.below(256));
    };
    if (damage == Damage::Empty)
        bytes.clear();
    else if (damage == Damage::CutShort)
        bytes.resize(bytes.size() / 2);
    else if (damage == Damage::RandomBytes)
        randomise(0, bytes.size());
    else if (damage == Damage::Scrambled)
        randomise(bytes.size() / 2, bytes.size() * 3 / 4);
    if (damage != Damage::Missing)
        replaceFile(file, bytes);
}

/// Plays from the title into the drive, which between them use every kind of file, and returns what was reported.
std::vector<std::string> playWith(Damage damage, const std::vector<std::string>& files)
{
    const TempFolder assets;
    for (const auto& file : fs::directory_iterator(assetsBesideProgram()))
        fs::create_symlink(file, assets / file.path().filename());
    for (const auto& file : files)
        inflict(damage, assets / file);

    // With strict off, problems are collected and play goes on; the last test shows that they
    // otherwise throw.
    Game game({.realGraphics = true, .realAudio = true, .strict = false, .assets = assets.path()});
    Child child(game);
    // The second visit asks for the same files again, which must not bring a second report.
    for (int visit = 0; visit < 2; ++visit) {
        game.open("MainMenu");
        game.draw();
        child.finishScene();
        game.draw();
    }
    EXPECT_EQ(game.sceneName(), "AmbulanceRacing");
    return game.problems();
}

struct DamagedAssets : testing::TestWithParam<Damage> {};

TEST_P(DamagedAssets, EachIsNamedOnceAndTheGameGoesOn)
{
    const std::vector<std::string> files{"SplashScreen_play_btn.png", "test10.mp3", "MainSound.mp3",
                                         "explosion_0.plist", gameFont};
    const auto problems = playWith(GetParam(), files);
    for (const auto& file : files)
        EXPECT_THAT(problems, Contains(testing::HasSubstr(file)).Times(1));
    // The equal count rules out reports about anything that was not damaged.
    EXPECT_EQ(problems.size(), files.size());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedAssets,
                         testing::Values(Damage::Missing, Damage::Empty, Damage::CutShort, Damage::RandomBytes));

TEST(ScrambledAssets, APictureThatIsWholeAtBothEndsIsStillNamed)
{
    EXPECT_THAT(playWith(Damage::Scrambled, {"SplashScreen_bg.png"}),
                ElementsAre(testing::HasSubstr("SplashScreen_bg.png")));
}

TEST(MissingAssets, FailAPlaytest)
{
    const TempFolder nothing;
    Game game({.assets = nothing.path()});
    EXPECT_THROW(game.frame(), std::runtime_error);
}

} // namespace
} // namespace clinic
