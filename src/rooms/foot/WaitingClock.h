#pragma once

#include "engine/Sprite.h"

namespace clinic {

class Scene;

/// The alarm clock that dims the room and ticks while the bandages do their work.
class WaitingClock {
public:
    explicit WaitingClock(Scene& scene);

    /// Appears, and lets its hand go round once.
    void start(Callback whenTimeIsUp);
    void close();

private:
    Sprite& dimBackdrop;
    Sprite& face;
    Sprite& hand;
};

} // namespace clinic
