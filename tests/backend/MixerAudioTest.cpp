/*
 * Checks the audio backend against the state of SDL_mixer itself: how many channels play and how
 * loud they are. The fixture stores one long tune, selects a driver that needs no sound device and
 * opens the audio. Tests start and stop effects by the id that playEffect() returns and then ask
 * the mixer directly, or read the log for reported problems.
 */
#include "backend/MixerAudio.h"
#include "support/BareStage.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace clinic {
namespace {

struct Mixer : WithFiles {
    /// Long enough to outlast any test.
    static constexpr auto tune = "tune.mp3";

    Mixer()
    {
        put(tune, readFile(assetsBesideProgram() / "MainSound.mp3").value());
        // Has to be set before openAudio(). The override priority makes it win over a driver
        // chosen in the environment; the destructor resets it for later tests.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        audio = openAudio(storage, log);
    }

    ~Mixer() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    // For SDL_mixer, channel -1 means all channels, and a volume of -1 asks for the current value
    // without changing it.
    static int playing() { return Mix_Playing(-1); }
    static int volumeOf(int channel) { return Mix_Volume(channel, -1); }

    std::unique_ptr<Audio> audio;
};

TEST_F(Mixer, TheEffectsVolumeAppliesToWhatIsPlayingAndToWhatFollows)
{
    audio->playEffect(tune, {.gain = 0.5f});
    audio->setEffectsVolume(0.01f);
    audio->playEffect(tune, {});
    // Half gain times 0.01 of 128 is 0.64, yet the channel must be at 1, not mute. Back at full
    // volume it returns to 64, so the gain of a playing effect has to be remembered.
    EXPECT_EQ(volumeOf(0), 1);
    EXPECT_EQ(volumeOf(1), 1);
    audio->setEffectsVolume(1);
    EXPECT_EQ(volumeOf(0), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(volumeOf(1), MIX_MAX_VOLUME);
}

TEST_F(Mixer, StoppingAnEffectThatHasEndedStopsNothingElse)
{
    const auto ended = audio->playEffect(tune, {});
    audio->stopAllEffects();
    const auto successor = audio->playEffect(tune, {});
    // The successor may well have got the same channel, so an old id must not be taken for
    // whatever plays there now.
    audio->stopEffect(ended);
    EXPECT_EQ(playing(), 1);
    audio->stopEffect(successor);
    EXPECT_EQ(playing(), 0);
}

TEST_F(Mixer, ANewEffectAlwaysGetsAChannelAndNeverALoops)
{
    // Stopping an effect lowers the count by one just when its id still stands for a playing
    // channel, so this tells whether it survived.
    const auto expectStopsOne = [&](EffectId id) {
        const int before = playing();
        audio->stopEffect(id);
        EXPECT_EQ(playing(), before - 1);
    };
    std::vector<EffectId> loops(40);
    for (auto& loop : loops)
        loop = audio->playEffect(tune, {.looping = true});
    // These effects outlast the test, so the later ones may have to displace earlier ones. The 40
    // loops must not be among those displaced.
    for (int effect = 0; effect < 100; ++effect)
        audio->playEffect(tune, {});
    expectStopsOne(audio->playEffect(tune, {}));
    for (const auto loop : loops)
        expectStopsOne(loop);
}

TEST_F(Mixer, EachSoundIsDecodedOnce)
{
    audio->playEffect(tune, {});
    // With the file gone, the second effect can play only from what was decoded before.
    std::filesystem::remove(folder / tune);
    audio->playEffect(tune, {});
    EXPECT_EQ(playing(), 2);
}

TEST_F(Mixer, AWavFileThatIsCutShortIsNamed)
{
    const auto whole = readFile(assetsBesideProgram() / "Wrong_tap.wav").value();
    put("whole.wav", whole);
    put("half.wav", whole.substr(0, whole.size() / 2));
    audio->playEffect("whole.wav", {});
    audio->playEffect("half.wav", {});
    EXPECT_THAT(log.problems(), ElementsAre(testing::HasSubstr("half.wav")));
}

TEST_F(Mixer, WithoutADeviceTheGamePlaysSilently)
{
    // The open device is closed first, so that opening again really tries the driver name that
    // does not exist.
    audio.reset();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none at all", SDL_HINT_OVERRIDE);
    audio = openAudio(storage, log);
    audio->playMusic(tune);
    // Callers still get a usable id, and the lack of a device is not logged as a problem.
    EXPECT_NE(audio->playEffect(tune, {}), EffectId::None);
    EXPECT_THAT(log.problems(), IsEmpty());
}

} // namespace
} // namespace clinic
