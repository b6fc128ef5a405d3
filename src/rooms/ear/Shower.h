#pragma once

#include "rooms/ear/EarTool.h"
#include "shell/HandHint.h"

#include <array>

namespace clinic {

/// Washes the two ringed dirt marks off the ear. Its water runs only while it is on one of them.
class Shower : public EarTool {
public:
    /// `markWashed` is called once for each mark.
    Shower(TreatmentRoom& room, Ear& ear, HandHint& hint, Callback markWashed);

    void take() override;
    /// One move of the finger.
    void wash(Vec2 finger);
    void leave(const Action& then);

private:
    struct Mark {
        Sprite& dirt;
        Sprite& ring;
        Vec2 sparklesAt;
        /// If this mark is the last, the end of the step then cuts its praise short.
        bool praisedFirst;
    };

    void rinse(const Mark& mark);
    void turnOn();
    void turnOff();

    HandHint& hint;
    Callback markWashed;
    Sprite& stream;
    Sprite& overlay;
    std::array<Mark, 2> marks;
    /// A third ring, never shown, stands for where the water lands.
    Sprite& tip;
};

} // namespace clinic
