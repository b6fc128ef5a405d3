/*
 * Plays effects and music through SDL_mixer, and falls back to silence when the device does not
 * open. An effect's file is checked for its full length, decoded once and kept; then a channel is
 * found for it, set up and started. The list of channels here runs parallel to the mixer's own,
 * index for index, and remembers which effect each one last played and how. Music is streamed
 * instead, from bytes that must outlive it.
 */
#include "backend/MixerAudio.h"

#include "backend/SdlHandles.h"
#include "backend/SilentAudio.h"
#include "engine/Log.h"
#include "engine/Storage.h"

#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace clinic {

namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// About 12 ms, so that an instrument's key answers at once.
constexpr int bufferFrames = 512;
/// With this many effects at once, a new one cuts the oldest short.
constexpr std::size_t usualChannels = 32;
constexpr int endlessly = -1;
constexpr int allChannels = -1;

/// The size that a WAV file's header, or an MP3 file's first frame, gives for the whole; 0 if it gives none.
std::size_t declaredSize(const std::string& bytes)
{
    constexpr std::size_t headSize = 52;
    constexpr Uint32 hasFrameCountAndSize = 3;

    // Padding a short file with zeros keeps every offset below inside the string, as copy() throws
    // for one beyond its end.
    std::string head = bytes.substr(0, headSize);
    head.resize(headSize);
    const auto wordAt = [&](std::size_t offset) {
        Uint32 word = 0;
        head.copy(reinterpret_cast<char*>(&word), sizeof word, offset);
        return word;
    };
    if (head.starts_with("RIFF"))
        return SDL_SwapLE32(wordAt(4));
    // A tag that is not found gives the largest possible offset, so the smaller is the one
    // present, and with neither the test below fails. Both low flag bits must be set: flags of 15
    // pass, 1 does not. With the tag at 36, the size fills bytes 48 to 51, the last of the head.
    const auto tag = std::min(head.find("Info"), head.find("Xing"));
    if (head.starts_with('\xff') && tag < headSize - 12 && (~SDL_SwapBE32(wordAt(tag + 4)) & hasFrameCountAndSize) == 0)
        return SDL_SwapBE32(wordAt(tag + 12));
    return 0;
}

/// Empty if the file is missing or cut short; a decoder would play half a sound and never say so.
std::string readSound(Storage& storage, const std::string& file)
{
    auto bytes = storage.readAsset(file).value_or("");
    return bytes.size() < declaredSize(bytes) ? "" : bytes;
}

/// Shuts standard error for a moment: on a machine without a sound card, each driver that is tried complains at length.
class Hush {
public:
    Hush()
    {
        if (const Owned<std::FILE, std::fclose> nowhere(std::fopen("/dev/null", "w")); nowhere)
            dup2(fileno(nowhere.get()), STDERR_FILENO);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush()
    {
        dup2(usual, STDERR_FILENO);
        close(usual);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real standard error and not
    // the null device.
    int usual = dup(STDERR_FILENO);
};

class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device()
    {
        // The mixer closes here, before the audio subsystem, which as a member goes only after
        // this body.
        if (opened)
            Mix_CloseAudio();
        Mix_Quit();
    }

    bool open() const { return opened; }

private:
    Subsystem audio{SDL_INIT_AUDIO};
    bool opened = audio.running() && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferFrames) == 0;
};

class MixerAudio : public Audio {
public:
    MixerAudio(Storage& storage, Log& log) : storage(storage), log(log) {}

    bool works() const { return device.open(); }

    EffectId playEffect(const std::string& file, Playback how) override
    {
        // Numbers grow with each call, even for a sound that fails to load, so a smaller one means
        // an older effect.
        const EffectId id{++played};
        if (Mix_Chunk* sound = decoded(file)) {
            const int channel = takeChannel();
            channels[channel] = {id, how};
            // The channel may be one taken from a running effect, which must stop before its
            // panning and volume change.
            Mix_HaltChannel(channel);
            // The side turned away from gets quieter and the other stays full: a pan of 0.5 gives
            // 127 on the left and 255 on the right.
            Mix_SetPanning(channel, sideLevel(-how.pan), sideLevel(how.pan));
            applyVolume(channel);
            Mix_PlayChannel(channel, sound, how.looping ? endlessly : 0);
        }
        return id;
    }

    void stopEffect(EffectId id) override
    {
        for (int channel = 0; channel < channelCount(); ++channel)
            if (channels[channel].id == id)
                Mix_HaltChannel(channel);
    }

    void stopAllEffects() override { Mix_HaltChannel(allChannels); }

    void setEffectsVolume(float volume) override
    {
        effectsVolume = volume;
        for (int channel = 0; channel < channelCount(); ++channel)
            applyVolume(channel);
    }

    void playMusic(const std::string& file) override
    {
        // The old music reads from musicBytes while it plays, so it must go before they are
        // replaced.
        music.reset();
        musicBytes = readSound(storage, file);
        if (!musicBytes.empty())
            music.reset(Mix_LoadMUS_RW(streamOf(musicBytes), SDL_TRUE));
        if (!music || Mix_PlayMusic(music.get(), endlessly) != 0)
            log.reportAsset(file);
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

private:
    struct Channel {
        EffectId id = EffectId::None;
        Playback how;
    };

    static Uint8 sideLevel(float towards) { return static_cast<Uint8>(255 * std::clamp(1 + towards, 0.0f, 1.0f)); }

    int channelCount() const { return static_cast<int>(channels.size()); }

    void applyVolume(int channel)
    {
        Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * effectsVolume * channels[channel].how.gain)));
    }

    Mix_Chunk* decoded(const std::string& file)
    {
        // A failed sound keeps its null entry, so its file is read and reported only once.
        const auto [entry, isNew] = sounds.try_emplace(file);
        auto& sound = entry->second;
        if (isNew) {
            if (const auto bytes = readSound(storage, file); !bytes.empty())
                sound.reset(Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE));
            if (sound && sound->alen == 0)
                sound.reset();
            if (!sound)
                log.reportAsset(file);
        }
        return sound.get();
    }

    /// An idle channel, else a new one, else that of the oldest effect that is no loop.
    int takeChannel()
    {
        std::optional<int> oldest;
        for (int channel = 0; channel < channelCount(); ++channel) {
            if (Mix_Playing(channel) == 0)
                return channel;
            if (!channels[channel].how.looping && (!oldest || channels[channel].id < channels[*oldest].id))
                oldest = channel;
        }
        // Below the usual number the pool simply grows. It also grows past it when each channel is
        // busy with a loop, for loops are never cut.
        if (oldest && channels.size() >= usualChannels)
            return *oldest;
        channels.emplace_back();
        // The mixer returns its new total, so the last index is one less, and matches the entry
        // just added.
        return Mix_AllocateChannels(channelCount()) - 1;
    }

    Storage& storage;
    Log& log;
    // Members are destroyed in reverse order, so the sounds and the music are freed while the
    // device is still open.
    Device device;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds;
    std::vector<Channel> channels;
    float effectsVolume = 1;
    unsigned played = 0;
    std::string musicBytes; ///< Decoded as it plays.
    Owned<Mix_Music, Mix_FreeMusic> music;
};

} // namespace

std::unique_ptr<Audio> openAudio(Storage& storage, Log& log)
{
    const Hush hush;
    if (auto mixer = std::make_unique<MixerAudio>(storage, log); mixer->works())
        return mixer;
    return std::make_unique<SilentAudio>();
}

} // namespace clinic
