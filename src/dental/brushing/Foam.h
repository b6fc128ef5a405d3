#pragma once

#include "dental/DentalFace.h"

namespace clinic {

/// The toothpaste foam on one row of teeth. Brushing works it up; washing takes it off, and the row's dirt with it.
class Foam {
public:
    Foam(DentalFace& face, Row row);

    const Sprite& sprite() const { return bubbles; }

    bool needsBrushing() const { return bubbles.tag() == thinTag; }
    bool needsWashing() const { return bubbles.tag() == fullTag; }
    bool washedOff() const { return bubbles.tag() == goneTag; }
    /// Washed so thin that one more rub would end it, or gone already.
    bool faint() const;

    // One rub each.
    void brush();
    void wash();

private:
    static constexpr int thinTag = 1;
    static constexpr int fullTag = 2;
    static constexpr int goneTag = 3;

    Sprite& bubbles;
    Sprite& plaque;
    std::span<const Tooth> teeth;
};

} // namespace clinic
