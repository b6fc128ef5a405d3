/*
 * Turns SDL events into finger, back key and background calls for the stage and the app. Each pump
 * drains the queue through one handler, which first converts positions from window units to stage
 * points. Closing the window is remembered, so later pumps handle nothing and return false.
 */
#include "hosts/desktop/EventPump.h"

#include "backend/Window.h"
#include "engine/Stage.h"
#include "shell/App.h"

namespace clinic {

namespace {
constexpr Input::Finger mouse = -1;
}

EventPump::EventPump(const Window& window, App& app, Stage& stage) : window(window), app(app), stage(stage)
{
    // A touch must not come a second time as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window reach the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool EventPump::pump()
{
    SDL_Event event;
    // Polling returns 0 on an empty queue and ends the loop, while waiting blocks. The choice is
    // made anew after each event, so one that sets frames running again also ends the sleep.
    while (!closed && (stage.framesRunning() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event)) != 0)
        handle(event);
    return !closed;
}

void EventPump::handle(const SDL_Event& event)
{
    const auto mousePoint = [&](const auto& report) { return toPoints(Vec2(report.x, report.y)); };
    // SDL gives touches as fractions of the window, from 0 to 1, but the mouse in window units.
    const auto fingerPoint = [&] { return toPoints(Vec2(event.tfinger.x, event.tfinger.y) * window.size()); };
    Input& input = stage.input();

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.fingerDown(mouse, mousePoint(event.button));
        break;
    case SDL_MOUSEMOTION:
        // Movement without the left button held is no drag.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
            input.fingerMoved(mouse, mousePoint(event.motion));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.fingerUp(mouse, mousePoint(event.button));
        break;
    case SDL_FINGERDOWN:
        input.fingerDown(event.tfinger.fingerId, fingerPoint());
        break;
    case SDL_FINGERMOTION:
        input.fingerMoved(event.tfinger.fingerId, fingerPoint());
        break;
    case SDL_FINGERUP:
        input.fingerUp(event.tfinger.fingerId, fingerPoint());
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            input.backKeyReleased();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window.event);
        break;
    case SDL_QUIT:
        closed = true;
        break;
    default:
        break;
    }
}

void EventPump::handleWindow(int change)
{
    if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN)
        app.enterBackground();
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
             change == SDL_WINDOWEVENT_SHOWN)
        app.enterForeground();
}

Vec2 EventPump::toPoints(Vec2 inWindow) const
{
    const Box game = fitInside(window.size(), stage.size());
    // Flips y, then rescales from the game's box: if that starts at x 100 and is 320 wide for a
    // stage of 640, x 260 becomes 320.
    return (Vec2{inWindow.x, window.size().y - inWindow.y} - game.min) / game.size() * stage.size();
}

} // namespace clinic
