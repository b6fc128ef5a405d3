#pragma once

#include "rooms/TreatmentRoom.h"

namespace clinic {

/// The rocking phone that asks the child to turn the device before each board.
class RotatePrompt {
public:
    RotatePrompt(TreatmentRoom& room, Callback closed);

    /// It closes by itself after a while, or at a tap on the phone.
    void open();
    bool isOpen() const { return phone.visible(); }
    void tap(Vec2 point);

private:
    Callback closed;
    Sprite& backdrop;
    Sprite& phone;
};

} // namespace clinic
