#pragma once

#include "backend/SdlHandles.h"
#include "engine/Geometry.h"
#include "engine/SurfaceFormat.h"

namespace clinic {

/// A window with a current OpenGL ES 2 context. The constructor throws when there is none to be had.
class Window {
public:
    enum class Kind {
        OnDisplay, ///< Resizable, and made smaller if the display cannot hold it.
        Offscreen, ///< Needs no display, and has one pixel a point.
    };

    Window(const char* title, Vec2 size, const SurfaceFormat& format, Kind kind);

    /// In the units of mouse events.
    Vec2 size() const;
    Vec2 sizeInPixels() const;
    void swapBuffers() { SDL_GL_SwapWindow(window.get()); }

private:
    Subsystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

/// The largest box of a shape that fits a room, in its middle.
Box fitInside(Vec2 room, Vec2 shape);

/// Reads "640x1136". Throws unless it is a portrait shape from 3:4 to 9:21.
Vec2 parseWindowSize(const std::string& text);

} // namespace clinic
