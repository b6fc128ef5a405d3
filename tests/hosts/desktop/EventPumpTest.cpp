/*
 * Queues SDL events, lets the pump handle them, and checks which touches reach the stage and
 * whether frames run on after the window was minimised.
 */
#include "hosts/desktop/EventPump.h"
#include "backend/Window.h"
#include "shell/App.h"
#include "support/BareStage.h"

#include <thread>

namespace clinic {
namespace {

/// The 200 x 300 stage, shown twice as large between bars of 100.
struct Events : BareStage {
    static void send(SDL_Event event) { SDL_PushEvent(&event); }

    Window window{"test", {600, 600}, App::surfaceFormat, Window::Kind::Offscreen};
    App app;
    EventPump events{window, app, stage};
};

TEST_F(Events, MouseAndTouchScreenLandOnTheSamePointOfTheGame)
{
    // Both presses are at window point (150, 60), as the touch gives shares of 600. Less the bar
    // of 100 and halved, x is 25; y is 30 from the top, which is 270 from the bottom.
    for (const SDL_Event press :
         {SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 60}},
          SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.1f}}}) {
        send(press);
        send({.motion = {.type = SDL_MOUSEMOTION, .state = 0}});
        ASSERT_TRUE(events.pump());
        frames(1);
        EXPECT_THAT(std::exchange(screen.heard, {}), ElementsAre("down"));
        EXPECT_THAT(screen.last.point, isNear({25, 270}));
    }
}

TEST_F(Events, WhileMinimisedThePumpSleepsUntilTheWindowIsBack)
{
    app.launch(stage);
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    std::atomic_bool restored = false;
    const std::jthread user([&] {
        SDL_Delay(50);
        // Set before the event is queued, so a pump woken by that event must find it true.
        restored = true;
        send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    });
    EXPECT_TRUE(events.pump());
    EXPECT_TRUE(restored);
    EXPECT_TRUE(stage.framesRunning());
}

} // namespace
} // namespace clinic
