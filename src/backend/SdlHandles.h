#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace clinic {

template <auto Free>
struct FreeWith {
    void operator()(auto* thing) const { Free(thing); }
};

/// Owns something from a C library, and gives it back with that library's own function.
template <class Thing, auto Free>
using Owned = std::unique_ptr<Thing, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// For a loader that closes the stream itself. The bytes must last as long as it reads them.
inline SDL_RWops* streamOf(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    explicit Subsystem(Uint32 which) : which(which), started(SDL_InitSubSystem(which) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem()
    {
        if (started)
            SDL_QuitSubSystem(which);
    }

    bool running() const { return started; }

private:
    Uint32 which;
    bool started;
};

} // namespace clinic
