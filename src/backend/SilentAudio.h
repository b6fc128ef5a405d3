#pragma once

#include "engine/Audio.h"

namespace clinic {

/// For a machine without a sound device.
class SilentAudio : public Audio {
public:
    EffectId playEffect(const std::string& /*file*/, Playback /*how*/) override { return EffectId{++played}; }
    void stopEffect(EffectId /*id*/) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float /*volume*/) override {}
    void playMusic(const std::string& /*file*/) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}

private:
    unsigned played = 0;
};

} // namespace clinic
