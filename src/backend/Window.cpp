/*
 * Opens the game's window with an OpenGL ES 2 context, either on a display or hidden, and does the
 * arithmetic for its shape. Construction follows SDL's order: the driver is chosen before video
 * starts, the context's attributes are set before the window exists, and the context comes last. A
 * failure on the way throws with advice for the player.
 */
#include "backend/Window.h"

#include <glm/common.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace clinic {

namespace {

/// Leaves room for the title bar.
constexpr float shareOfDisplay = 0.92f;

constexpr int shortestSide = 120;
constexpr int longestSide = 4096;

// Runs inside the initialiser of `video`, since the hint counts only before the subsystem starts.
// The default priority lets the user's own SDL_VIDEODRIVER win on a display; the override for
// offscreen does not.
Uint32 chooseDriver(Window::Kind kind)
{
    if (kind == Window::Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else // Left to itself, SDL would settle for a window that no one can see.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
    return SDL_INIT_VIDEO;
}

void askFor(const SurfaceFormat& format)
{
    const std::initializer_list<std::pair<SDL_GLattr, int>> attributes{
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, format.red},
        {SDL_GL_GREEN_SIZE, format.green},
        {SDL_GL_BLUE_SIZE, format.blue},
        {SDL_GL_ALPHA_SIZE, format.alpha},
        {SDL_GL_DEPTH_SIZE, format.depth},
        {SDL_GL_STENCIL_SIZE, format.stencil},
        {SDL_GL_MULTISAMPLESAMPLES, format.samples},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

Vec2 shrunkToDisplay(Vec2 size)
{
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return size;
    // fitInside() also enlarges, so the minimum keeps a small window at its own size. On a
    // 1920x1080 display, 640x1136 becomes 560x994.
    return glm::min(size, fitInside(Vec2(display.w, display.h) * shareOfDisplay, size).size());
}

} // namespace

Window::Window(const char* title, Vec2 size, const SurfaceFormat& format, Kind kind) : video(chooseDriver(kind))
{
    if (!video.running())
        throw std::runtime_error(
            "there is no display to open a window on: start the game from a desktop, or set DISPLAY");

    askFor(format);
    const bool seen = kind == Kind::OnDisplay;
    const glm::ivec2 pixels(seen ? shrunkToDisplay(size) : size);
    const Uint32 flags = seen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                                  SDL_WINDOW_OPENGL | flags));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // Also catches a window that was not made, as the context then stays null.
    if (!context)
        throw std::runtime_error(std::string("OpenGL ES 2 does not start (") + SDL_GetError() +
                                 "): install a graphics driver such as Mesa");
    // Frames wait for the display only if they are seen.
    SDL_GL_SetSwapInterval(seen ? 1 : 0);
}

Vec2 Window::size() const
{
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::sizeInPixels() const
{
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Box fitInside(Vec2 room, Vec2 shape)
{
    // The tighter side sets the scale. A shape of 640x1136 in a room of 1000x1000 becomes
    // 563x1000, with its corner at (218, 0) after rounding down to whole units.
    const Vec2 size = glm::round(shape * std::min(room.x / shape.x, room.y / shape.y));
    const Vec2 corner = glm::floor((room - size) / 2.0f);
    return {corner, corner + size};
}

Vec2 parseWindowSize(const std::string& text)
{
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    // Nothing may follow the height, not even a space, or the end is not reached.
    const bool read = words >> width >> cross >> height && cross == 'x' && words.eof();
    // Ratios are compared by cross-multiplying, which avoids rounding; the sides are checked
    // first, so the products stay small. For 640x1136, 2560 is at most 3408 and 13440 is at least
    // 10224.
    if (!read || std::min(width, height) < shortestSide || std::max(width, height) > longestSide ||
        width * 4 > height * 3 || width * 21 < height * 9)
        throw std::runtime_error("--size takes a portrait shape from 3:4 to 9:21 with sides from " +
                                 std::to_string(shortestSide) + " to " + std::to_string(longestSide) +
                                 ", such as 640x1136");
    return {width, height};
}

} // namespace clinic
