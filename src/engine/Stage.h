#pragma once

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Settings.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace clinic {

class Log;
class Screen;
class Storage;
struct ParticleRecipe;

/// What a host lends to the engine; all of it must outlive the stage.
struct Ports {
    Graphics& graphics;
    Audio& audio;
    Storage& storage;
    Log& log;
};

/// Runs one screen at a time, frame by frame. There is one stage at a time, and `stage()` finds it.
class Stage {
public:
    Stage(const Ports& ports, Vec2 size, std::uint64_t seed);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// The window, in points.
    Vec2 size() const { return frame.size(); }

    Graphics& graphics() const { return ports.graphics; }
    Audio& audio() const { return ports.audio; }
    Settings& settings() { return store; }
    Random& random() { return dice; }
    Input& input() { return events; }

    /// The screen takes over as soon as the callback that asks for it has returned; the first one at once.
    /// Presenting nothing changes nothing.
    void present(std::unique_ptr<Screen> screen);
    const Screen* running() const { return current.get(); }

    /// One frame of input, particles, actions and timers. A long gap counts as one frame interval.
    void advance(float seconds);
    /// What the running screen looks like now; good until the next frame.
    const DrawList& compose();
    void draw() { graphics().drawFrame(compose()); }

    float frameInterval() const { return interval; }
    void setFrameInterval(float seconds) { interval = seconds; }
    /// While the frames are stopped, `advance` does nothing.
    void stopFrames();
    void startFrames() { framesRun = true; }
    bool framesRunning() const { return framesRun; }

    /// Writes what the running screen looks like now into the writable folder, as a PNG with alpha.
    void savePicture(const std::string& file, const std::function<void(bool written)>& completion);

    std::shared_ptr<Texture> texture(const std::string& file);
    /// Textures in use live on until their last user goes.
    void emptyTextureCache() { textures.clear(); }
    /// One that emits nothing if the file is missing or damaged.
    const ParticleRecipe& particleRecipe(const std::string& file);

private:
    void completeSwitch();
    void runTasks(float seconds);

    Ports ports;
    Settings store;
    Random dice;
    Input events;
    DrawList frame;
    float interval = 1.0f / 60;
    bool framesRun = true;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::unordered_map<std::string, std::unique_ptr<ParticleRecipe>> recipes;
    std::unique_ptr<Screen> current;
    std::unique_ptr<Screen> next;
};

Stage& stage();

} // namespace clinic
