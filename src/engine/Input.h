#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <deque>
#include <map>

namespace clinic {

class Screen;

/// What the host has reported and the running screen has yet to hear. Points are window points.
class Input {
public:
    using Finger = std::int64_t;

    void fingerDown(Finger finger, Vec2 point) { waiting.push_back({Kind::Down, finger, point}); }
    /// Rubbing counts moves, so those of one frame become one, however fast the device reports.
    void fingerMoved(Finger finger, Vec2 point);
    void fingerUp(Finger finger, Vec2 point) { waiting.push_back({Kind::Up, finger, point}); }
    void backKeyReleased() { waiting.push_back({Kind::Back, 0, {}}); }

private:
    friend class Stage;

    enum class Kind { Down, Move, Up, Back };

    struct Event {
        Kind kind;
        Finger finger;
        Vec2 point{};
    };

    void beginFrame() { movedThisFrame = false; }
    /// False when there is nothing more for this frame.
    bool deliverNext(Screen& screen);

    std::deque<Event> waiting;
    std::map<Finger, Vec2> lastPoints;
    bool movedThisFrame = false;
};

} // namespace clinic
