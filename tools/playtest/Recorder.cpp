/*
 * Passes the game's sound calls on to a real or silent speaker, and notes them as events along
 * with the calls to the host. Loops are also kept by id until they are stopped, so that a test can
 * ask what is still playing. Files are checked here, whichever speaker is in use.
 */
#include "playtest/Recorder.h"

#include "engine/Log.h"
#include "engine/Storage.h"

#include <sstream>
#include <utility>

namespace clinic {

Recorder::Recorder(std::unique_ptr<Audio> speaker, Storage& storage, Log& log)
    : speaker(std::move(speaker)), storage(storage), log(log)
{
    InterfaceJNI::setHost(this);
}

Recorder::~Recorder()
{
    // Leaves no pointer to this object behind for calls that come after it is gone.
    InterfaceJNI::setHost(nullptr);
}

std::vector<std::string> Recorder::takeEvents()
{
    // Hands the events over and leaves the list empty, so no event is returned twice.
    return std::exchange(events, {});
}

std::vector<std::string> Recorder::loops() const
{
    std::vector<std::string> files;
    files.reserve(looping.size());
    for (const auto& [id, file] : looping)
        files.push_back(file);
    return files;
}

void Recorder::checkExists(const std::string& file)
{
    // In a strict game the report makes the frame throw.
    if (!storage.readAsset(file))
        log.reportAsset(file);
}

EffectId Recorder::playEffect(const std::string& file, Playback how)
{
    checkExists(file);
    events.push_back((how.looping ? "loop:" : "sound:") + file);
    const EffectId id = speaker->playEffect(file, how);
    if (how.looping)
        looping[id] = file;
    return id;
}

void Recorder::stopEffect(EffectId id)
{
    // Does nothing for an effect that was not looping, since only loops are noted. No event is
    // written either.
    looping.erase(id);
    speaker->stopEffect(id);
}

void Recorder::stopAllEffects()
{
    events.emplace_back("stop-all");
    looping.clear();
    speaker->stopAllEffects();
}

void Recorder::setEffectsVolume(float volume)
{
    std::ostringstream event;
    event << "volume:" << volume;
    events.push_back(event.str());
    speaker->setEffectsVolume(volume);
}

void Recorder::playMusic(const std::string& file)
{
    checkExists(file);
    events.emplace_back("music:play");
    speaker->playMusic(file);
}

void Recorder::pauseMusic()
{
    events.emplace_back("music:pause");
    speaker->pauseMusic();
}

void Recorder::resumeMusic()
{
    events.emplace_back("music:resume");
    speaker->resumeMusic();
}

} // namespace clinic
