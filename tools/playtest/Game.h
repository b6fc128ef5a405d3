#pragma once

#include "backend/FolderStorage.h"
#include "backend/Image.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "playtest/Recorder.h"
#include "shell/Scene.h"

#include <filesystem>

namespace clinic {

class App;
class Window;

struct GameOptions {
    Vec2 size = designSize;
    std::uint64_t seed = 1;
    bool realGraphics = false;
    /// Decodes and mixes, for a device that no one hears.
    bool realAudio = false;
    /// Whether a file that is missing or damaged makes the next frame throw.
    bool strict = true;
    std::filesystem::path assets = assetsBesideProgram();
    /// With none, what the game writes stays in memory.
    std::filesystem::path data = {};
    /// Called while the stage is still empty.
    Callback beforeLaunch = [] {};
};

/// The real game, launched as in a fresh process, on a simulated clock. There can be one at a time.
class Game {
public:
    static constexpr int framesASecond = 60;

    explicit Game(GameOptions chosen = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Vec2 size() const { return stage.size(); }
    const Scene& scene() const;
    const std::string& sceneName() const { return scene().name(); }
    long frames() const { return framesRun; }

    void frame();
    void wait(float seconds);

    // Each of these takes one frame. Points are window points.
    void open(const std::string& sceneName);
    void down(Vec2 point, Input::Finger finger = 0);
    void move(Vec2 point, Input::Finger finger = 0);
    void up(Vec2 point, Input::Finger finger = 0);
    void back();

    /// Goes to the background for that long, and comes back.
    void pause(float seconds);

    /// A shared integer by its name, or else a stored one.
    int get(const std::string& name);
    void set(const std::string& name, int value);

    /// See `Recorder`.
    std::vector<std::string> takeEvents() { return recorder.takeEvents(); }
    std::vector<std::string> loops() const { return recorder.loops(); }
    const std::vector<std::string>& problems() const { return log.problems(); }
    /// A file of the writable folder.
    std::optional<std::string> written(const std::string& file) { return storage->read(file); }

    // These need the real graphics.
    void draw();
    Image look();
    void shot(const std::filesystem::path& file);

    /// Stands in for `advance`, the game's own work in each frame, to time it or to look on.
    std::function<void(const Callback& advance)> aroundFrame = [](const Callback& advance) { advance(); };

private:
    GameOptions options;
    Log log;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
    Recorder recorder;
    App& app;
    Stage stage;
    long framesRun = 0;
};

} // namespace clinic
