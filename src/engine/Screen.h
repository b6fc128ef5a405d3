#pragma once

#include "engine/Node.h"

namespace clinic {

/// In window points, which are also the points of the running screen.
struct Touch {
    Vec2 point{};
    Vec2 previous{}; ///< Where the same finger's last event was.
};

/// The root of all that is on the stage, and the one who hears of touches and of the back key.
class Screen : public Node {
public:
    /// While it does not, it hears of no touch at all, not even a lift. The back key always gets through.
    bool listening() const { return hearsTouches; }
    void setListening(bool listening) { hearsTouches = listening; }

protected:
    friend class Input;

    virtual void touchBegan(const Touch& /*touch*/) {}
    /// At most once a frame.
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void backKeyReleased() {}

private:
    bool hearsTouches = true;
};

} // namespace clinic
