#pragma once

#include "engine/Audio.h"
#include "shell/InterfaceJNI.h"

#include <map>
#include <memory>
#include <vector>

namespace clinic {

class Log;
class Storage;

/// Stands between the game and its sound, and in for its host, and writes down what they are asked to do.
class Recorder : public Audio, public Host {
public:
    Recorder(std::unique_ptr<Audio> speaker, Storage& storage, Log& log);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() override;

    /// Since the last time: "sound:FILE", "loop:FILE", "stop-all", "music:pause", "volume:0.01", "host:METHOD".
    std::vector<std::string> takeEvents();
    std::vector<std::string> loops() const;

    EffectId playEffect(const std::string& file, Playback how) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void playMusic(const std::string& file) override;
    void pauseMusic() override;
    void resumeMusic() override;

    void call(const char* method) override { events.push_back(std::string("host:") + method); }

private:
    void checkExists(const std::string& file);

    std::unique_ptr<Audio> speaker;
    Storage& storage;
    Log& log;
    std::vector<std::string> events;
    std::map<EffectId, std::string> looping;
};

} // namespace clinic
