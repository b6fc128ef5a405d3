/*
 * Runs the game on the desktop. The command line fills the options, from which the storage, host,
 * window, graphics, audio and stage are built in turn, and then the app is launched on the stage.
 * Each pass of the loop waits for the frame to fall due, handles events, advances the stage by the
 * measured time, draws and swaps. A request to quit or a closed window ends it, and exceptions are
 * logged and become a failing exit code.
 */
#include "backend/FolderStorage.h"
#include "backend/GlGraphics.h"
#include "backend/MixerAudio.h"
#include "backend/Window.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/EventPump.h"
#include "hosts/desktop/UserFolders.h"
#include "shell/App.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <random>
#include <thread>

namespace {

using namespace clinic;
namespace fs = std::filesystem;

struct Options {
    std::string size = "640x1136";
    fs::path assets = assetsBesideProgram();
    // Left empty, it means the user's own folders. Otherwise it also holds the gallery, in its
    // Pictures subfolder.
    fs::path data;
};

/// Holds the frame rate whether or not the display does.
class FrameClock {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    float nextFrame(float interval)
    {
        const auto length = std::chrono::duration_cast<Clock::duration>(Seconds(interval));
        // Counting from the last due time keeps small delays from adding up. The lower limit drops
        // a backlog: at 0.02 a frame, after a stall of 0.5 the due time is 0.48 and not 0.02, so
        // no burst of frames follows.
        due = std::max(due + length, Clock::now() - length);
        std::this_thread::sleep_until(due);
        const auto before = std::exchange(last, Clock::now());
        return Seconds(last - before).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

void play(const Options& options, Log& log)
{
    const Vec2 size = parseWindowSize(options.size);
    requireAssetFolder(options.assets);
    const bool ownFolder = !options.data.empty();
    FolderStorage storage(options.assets, ownFolder ? options.data : userDataFolder(), log);
    DesktopHost host(storage, ownFolder ? options.data / "Pictures" : userPicturesFolder(), log);
    InterfaceJNI::setHost(&host);

    App& app = App::startUp();
    // Locals are destroyed in reverse, so the stage goes before the graphics, audio and storage it
    // uses, and the graphics before the window.
    Window window(App::title, size, App::surfaceFormat, Window::Kind::OnDisplay);
    GlGraphics graphics(window, storage, log);
    const auto audio = openAudio(storage, log);
    Stage stage({graphics, *audio, storage, log}, size, std::random_device()());
    app.launch(stage);

    EventPump events(window, app, stage);
    FrameClock clock;
    while (!host.wantsToQuit()) {
        const float seconds = clock.nextFrame(stage.frameInterval());
        if (!events.pump())
            break;
        stage.advance(seconds);
        stage.draw();
        window.swapBuffers();
    }
}

} // namespace

int main(int argc, char** argv)
{
    Log log;
    try {
        Options options;
        CLI::App command("Pocket Clinic: a doctor game for small children. Escape is the back key.");
        command.add_option("--size", options.size, "The window in points, from 3:4 to 9:21")
            ->type_name("WxH")
            ->capture_default_str();
        command.add_option("--assets", options.assets, "The pictures and sounds")->type_name("DIR");
        command.add_option("--data", options.data, "Where settings and saved pictures go")->type_name("DIR");
        command.failure_message([](const CLI::App*, const CLI::Error& error) {
            return std::string("pocket-clinic: ") + error.what() + "; --help lists the options\n";
        });
        // Returns from main by itself on a bad option or on --help.
        CLI11_PARSE(command, argc, argv);
        play(options, log);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        log.report(failure.what());
        return EXIT_FAILURE;
    }
}
