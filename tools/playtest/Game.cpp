/*
 * Launches the game on backends picked by the options and drives it one simulated frame at a time.
 * Touches and the back key go into the stage's input and then run one frame, in which the game can
 * react. Each frame's work passes through aroundFrame, where a caller can wrap it. Values are read
 * and set in the shared global integers or else in the stage's settings, and pictures can be read
 * back from the GL backend alone.
 */
#include "playtest/Game.h"

#include "backend/BlindGraphics.h"
#include "backend/GlGraphics.h"
#include "backend/MemoryStorage.h"
#include "backend/MixerAudio.h"
#include "backend/SilentAudio.h"
#include "backend/Window.h"
#include "playtest/Scenes.h"
#include "shell/App.h"
#include "shell/SharedState.h"

#include <cmath>

namespace clinic {

namespace {

const std::map<std::string, int*> sharedIntegers{
    {"ToolIndex_Main", &ToolIndex_Main}, {"Temprature_Indesx", &Temprature_Indesx}, {"Yellow_Index_1", &Yellow_Index_1},
    {"Yellow_Index_2", &Yellow_Index_2}, {"Dust_Index_1", &Dust_Index_1},           {"Dust_Index_2", &Dust_Index_2},
    {"Music_Index", &Music_Index},       {"Drawing_Index", &Drawing_Index},
};

std::unique_ptr<Storage> storageFor(const GameOptions& options, Log& log)
{
    requireAssetFolder(options.assets);
    if (options.data.empty())
        return std::make_unique<MemoryStorage>(options.assets);
    return std::make_unique<FolderStorage>(options.assets, options.data, log);
}

std::unique_ptr<Window> windowFor(const GameOptions& options)
{
    if (!options.realGraphics)
        return nullptr;
    return std::make_unique<Window>(App::title, options.size, App::surfaceFormat, Window::Kind::Offscreen);
}

std::unique_ptr<Graphics> graphicsFor(Window* window, Storage& storage, Log& log)
{
    if (window)
        return std::make_unique<GlGraphics>(*window, storage, log);
    return std::make_unique<BlindGraphics>(storage, log);
}

std::unique_ptr<Audio> audioFor(const GameOptions& options, Storage& storage, Log& log)
{
    if (!options.realAudio)
        return std::make_unique<SilentAudio>();
    // The default priority lets an environment variable or an earlier, stronger hint name another
    // driver. The hint has to be set before the audio is opened.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
    return openAudio(storage, log);
}

} // namespace

// The helpers use the options, the log and whatever was built before them, so the members must
// stay declared in this order: options, log, storage, window, graphics, recorder, app, stage.
Game::Game(GameOptions chosen)
    : options(std::move(chosen)), storage(storageFor(options, log)), window(windowFor(options)),
      graphics(graphicsFor(window.get(), *storage, log)), recorder(audioFor(options, *storage, log), *storage, log),
      app(App::startUp()), stage({*graphics, recorder, *storage, log}, options.size, options.seed)
{
    // These globals outlive a game, so a second game in one process, as in a row of monkey runs,
    // would otherwise start with the last one's values.
    for (const auto& [name, integer] : sharedIntegers)
        *integer = 0;
    arr_PlayObject.clear();
    options.beforeLaunch();
    app.launch(stage);
}

Game::~Game() = default;

const Scene& Game::scene() const
{
    // Any frame may switch scenes, so callers ask again rather than keep the reference.
    return dynamic_cast<const Scene&>(*stage.running());
}

void Game::frame()
{
    ++framesRun;
    aroundFrame([this] { stage.advance(stage.frameInterval()); });
    if (options.strict && !log.problems().empty())
        throw std::runtime_error("stopped because " + log.problems().front());
}

void Game::wait(float seconds)
{
    // Rounds to whole frames: 0.1 s makes 6, while 0.005 s makes 0.3 and so runs none.
    for (long left = std::lround(seconds * framesASecond); left > 0; --left)
        frame();
}

void Game::open(const std::string& sceneName)
{
    sceneNamed(sceneName).open();
    frame();
}

void Game::down(Vec2 point, Input::Finger finger)
{
    stage.input().fingerDown(finger, point);
    frame();
}

void Game::move(Vec2 point, Input::Finger finger)
{
    stage.input().fingerMoved(finger, point);
    frame();
}

void Game::up(Vec2 point, Input::Finger finger)
{
    stage.input().fingerUp(finger, point);
    frame();
}

void Game::back()
{
    stage.input().backKeyReleased();
    frame();
}

void Game::pause(float seconds)
{
    // The frames in between run with the app in the background, and count in frames() like any
    // others.
    app.enterBackground();
    wait(seconds);
    app.enterForeground();
}

int Game::get(const std::string& name)
{
    // A shared integer hides a stored one of the same name, here and in set.
    return sharedIntegers.contains(name) ? *sharedIntegers.at(name) : stage.settings().integer(name);
}

void Game::set(const std::string& name, int value)
{
    if (sharedIntegers.contains(name)) {
        *sharedIntegers.at(name) = value;
    } else {
        stage.settings().setInteger(name, value);
        stage.settings().flush();
    }
}

void Game::draw()
{
    stage.draw();
    GlGraphics::finish();
}

Image Game::look()
{
    // Throws std::bad_cast, before anything is drawn, in a game launched without real graphics.
    const auto& screen = dynamic_cast<const GlGraphics&>(*graphics);
    stage.draw();
    return screen.readFrame();
}

void Game::shot(const std::filesystem::path& file)
{
    const auto png = look().toPng();
    if (!png || !replaceFile(file, *png))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace clinic
