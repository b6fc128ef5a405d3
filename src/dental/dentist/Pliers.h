#pragma once

#include "dental/dentist/BlackTooth.h"

namespace clinic {

/// The tool that pulls the black tooth, and brings a clean one for the gap.
class Pliers {
public:
    Pliers(const DentalFace& face, const BlackTooth& black, Vec2 parking, int z);

    void pull(const Action& afterwards);
    void takeCleanTooth();
    void setCleanTooth(const Action& afterwards);

    Sprite& tool;
    /// In the mouth: first black, then hidden, then clean.
    Sprite& tooth;

private:
    void wiggle(bool clicks, const Action& afterwards);

    bool clicksWhenSet;
    Sprite& pulledTooth;
    Sprite& cleanTooth;
};

} // namespace clinic
