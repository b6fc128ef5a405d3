#pragma once

#include "engine/Sprite.h"

#include <vector>

namespace clinic {

/// A spot on every tooth, of which four or five show, in the next of five layouts on every visit.
/// Each is rubbed twice: with the drill into a clean hole, and with the filling until it is gone.
class Cavities {
public:
    /// A spot's tag.
    enum State { Decayed = 1, Opened = 2, Drilled = 3, Filled = 4 };

    explicit Cavities(Node& head);

    /// Whether a tooth with this index, in either row, has a cavity.
    bool onToothIndex(int index) const;

    /// The first spot that shows and has yet to reach the goal, or null.
    const Sprite* firstShortOf(State goal) const;
    /// The same among those that the tip meets.
    Sprite* metBy(const Node& tip, State goal) const;

    // One rub of a spot. They say whether that finished it.
    static bool drill(Sprite& spot);
    static bool fill(Sprite& spot);

private:
    std::vector<int> toothIndices;
    std::vector<Sprite*> shown;
};

} // namespace clinic
