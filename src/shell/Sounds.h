#pragma once

#include "engine/Action.h"
#include "engine/Audio.h"

namespace clinic {

/// Plays an effect once. The sound switch needs no asking: it turns the volume down.
void CallSound(const std::string& file);
/// `CallSound` as a step of a sequence.
Action sound(std::string file);
void stopAllEffects();

/// A looping effect that cannot outlive its owner, however the scene is left.
class SoundLoop {
public:
    SoundLoop() = default;
    SoundLoop(const SoundLoop&) = delete;
    SoundLoop& operator=(const SoundLoop&) = delete;
    ~SoundLoop() { stop(); }

    /// Does nothing between one start and the next `stop`.
    void start(const std::string& file, float pan = 0, float gain = 1);
    void stop();
    bool started() const { return id != EffectId::None; }

private:
    EffectId id = EffectId::None;
};

} // namespace clinic
