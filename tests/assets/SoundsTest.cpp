/*
 * Decodes the sound files beside the program into plain samples and holds them to limits for
 * level, silence, clicks and loop joins. SetUp() runs before each test and fills a map from file
 * name to mono float samples. The helpers above the fixture turn a stretch of samples into a level
 * in decibels, where 0 is full scale, or into the size of a jump. The tests apply them to whole
 * sounds or to their first and last moments.
 */
#include "backend/FolderStorage.h"
#include "backend/SdlHandles.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace clinic {
namespace {

using Samples = std::span<const float>;

constexpr int sampleRate = 44100;
// Whole-number division gives 44 samples, so 10 ms are taken as 440.
constexpr std::size_t millisecond = sampleRate / 1000;

const std::string tune = "MainSound.mp3";

/// These are never played just once, so they need not start or end at rest.
const std::set<std::string> onlyLooped{
    tune,       "ColorFill.mp3", "Latest_Brush.mp3", "Latest_Dentist_drill.mp3", "Latest_tool_Water.mp3",
    "Mask.mp3", "XrayMoving.mp3"};

// A level of 1 gives 0, a half about -6, and 0 gives minus infinity, so pure silence fails any
// lower limit.
float decibels(double level)
{
    return static_cast<float>(20 * std::log10(level));
}

// Looks at both directions of the wave. The samples must not be empty; decode() ensures that by
// storing nothing of 100 ms or less.
float peak(Samples samples)
{
    return decibels(std::max(std::ranges::max(samples), -std::ranges::min(samples)));
}

/// The RMS of the loudest fifth of a second.
float loudness(Samples samples)
{
    constexpr std::size_t window = 200 * millisecond;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum over the window: the new sample comes in and the one from 200 ms
        // earlier drops out, so the work does not grow with the window.
        const double leaving = i < window ? 0 : samples[i - window];
        energy += samples[i] * samples[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    // The divisor is always the full window, so a steady sound that fills only half of it reads
    // about 3 dB lower.
    return decibels(std::sqrt(most / window));
}

float steepestStep(Samples samples)
{
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

/// Every sound that the build made, as the game's own decoder hears it.
class Sounds : public testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the audio subsystem starts. The dummy driver lets the test run without
        // a sound device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        const Subsystem audio{SDL_INIT_AUDIO};
        // Passing 0 for the allowed changes forces exactly this format. SDL_mixer converts sounds
        // to it on loading, which is why decode() may copy the bytes straight into floats.
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 1, 512, nullptr, 0), 0) << SDL_GetError();
        for (const auto& entry : std::filesystem::directory_iterator(assetsBesideProgram()))
            if (entry.path().extension() == ".mp3" || entry.path().extension() == ".wav")
                decode(entry.path());
        Mix_CloseAudio();
        // Catches an empty folder, with which the loops over all sounds would pass without
        // checking anything.
        ASSERT_TRUE(sounds.contains(tune));
    }

    std::map<std::string, std::vector<float>> sounds;

private:
    void decode(const std::filesystem::path& file)
    {
        const Owned<Mix_Chunk, Mix_FreeChunk> chunk{Mix_LoadWAV(file.c_str())};
        // A failed ASSERT leaves just this function, so the remaining files are still decoded, but
        // googletest then skips the test body.
        ASSERT_TRUE(chunk) << file << ": " << SDL_GetError();
        std::vector<float> samples(chunk->alen / sizeof(float));
        ASSERT_GT(samples.size(), 100 * millisecond) << file;
        std::memcpy(samples.data(), chunk->abuf, chunk->alen);
        sounds[file.filename()] = std::move(samples);
    }
};

TEST_F(Sounds, StartAtOnceAndHaveNoSilentTail)
{
    for (const auto& [file, samples] : sounds) {
        EXPECT_GT(peak(Samples{samples}.first(10 * millisecond)), -50) << file;
        EXPECT_GT(peak(Samples{samples}.last(30 * millisecond)), -60) << file;
    }
}

TEST_F(Sounds, StartAndEndWithoutAClick)
{
    for (const auto& [file, samples] : sounds) {
        if (onlyLooped.contains(file))
            continue;
        // One sample is enough: a sound that starts far from zero jumps there from silence, and
        // that is the click. -36 dB is about 0.016 of full scale.
        EXPECT_LT(peak(Samples{samples}.first(1)), -36) << file;
        EXPECT_LT(peak(Samples{samples}.last(1)), -50) << file;
    }
}

TEST_F(Sounds, AreAboutEquallyLoudWithoutClippingAndLieAboveTheTune)
{
    const float music = loudness(sounds.at(tune));
    EXPECT_GT(music, -30);
    for (const auto& [file, samples] : sounds) {
        EXPECT_LT(peak(samples), -2) << file;
        if (file == tune)
            continue;
        EXPECT_NEAR(loudness(samples), -20, 4) << file;
        EXPECT_GT(loudness(samples), music) << file;
    }
}

TEST_F(Sounds, ThatLoopStepNoFurtherAtTheJoinThanOnEitherSideOfIt)
{
    for (const auto& file : onlyLooped) {
        const Samples samples = sounds.at(file);
        // In a loop the last sample is followed by the first. That jump passes if the sound makes
        // one as large within 5 ms of either end.
        const float usual =
            std::max(steepestStep(samples.first(5 * millisecond)), steepestStep(samples.last(5 * millisecond)));
        EXPECT_LE(std::abs(samples.front() - samples.back()), usual) << file;
    }
}

} // namespace
} // namespace clinic
