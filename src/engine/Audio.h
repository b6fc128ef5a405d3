#pragma once

#include <string>

namespace clinic {

/// Names one playing of an effect, and is never used for another.
enum class EffectId : unsigned { None = 0 };

struct Playback {
    bool looping = false;
    float pan = 0; ///< From -1, left, to 1, right.
    float gain = 1;
};

/// The port for sound.
class Audio {
public:
    virtual ~Audio() = default;

    virtual EffectId playEffect(const std::string& file, Playback how) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    /// From 0 to 1; it also applies to the effects that are playing.
    virtual void setEffectsVolume(float volume) = 0;

    /// Music always loops.
    virtual void playMusic(const std::string& file) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

} // namespace clinic
