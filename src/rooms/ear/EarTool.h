#pragma once

#include "rooms/ear/Ear.h"

namespace clinic {

/// What the ear room's four tools share: each slides onto the tray, and looks different once it is taken.
class EarTool {
public:
    virtual ~EarTool() = default;

    /// Comes in level, from a compressed point beside the window.
    void slideIn(Vec2 from, const Action& then);
    virtual void take() { body.setPicture(pictures.held); }

    Sprite& body;

protected:
    struct Pictures {
        const char* onTray;
        const char* held;
    };

    static constexpr float slideSeconds = 0.65f;

    EarTool(TreatmentRoom& room, Ear& ear, Pictures pictures);

    /// Holds the tool at an offset from the finger. Only its y grows with the window.
    void follow(Vec2 finger, Vec2 offset);
    Action slideTo(Vec2 designPoint) const;

    TreatmentRoom& room;
    Ear& ear;

private:
    Pictures pictures;
};

} // namespace clinic
