#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// Fills by one notch with each pimple that it draws off.
class Syringe {
public:
    static constexpr float strokeSeconds = 0.7f;

    Syringe(Node& head, int z);

    bool isUnder(Vec2 windowPoint) const { return holder.isUnder(windowPoint) || plunger.isUnder(windowPoint); }
    /// Whether the next pull fills it.
    bool nearlyFull() const;
    /// Pulls the plunger back by a notch, and then does `afterwards`.
    void pullPlunger(const Action& afterwards = delay(0));

    /// Unseen itself; it carries the pieces.
    Sprite& holder;

private:
    Sprite& plunger;
    Sprite& swellingBar;
    std::size_t notch = 0;
};

} // namespace clinic
