#pragma once

#include "engine/Geometry.h"

union SDL_Event;

namespace clinic {

class App;
class Stage;
class Window;

/// Makes a phone of the desktop: the mouse is a finger, Escape is the back key and minimising is the background.
class EventPump {
public:
    EventPump(const Window& window, App& app, Stage& stage);

    /// Hands on all that has happened, and in the background sleeps until something does.
    /// False once the window is closed.
    bool pump();

private:
    void handle(const SDL_Event& event);
    void handleWindow(int change);
    /// From the window's own units, which count down from its upper left corner.
    Vec2 toPoints(Vec2 inWindow) const;

    const Window& window;
    App& app;
    Stage& stage;
    bool closed = false;
};

} // namespace clinic
