#pragma once

#include "dental/dentist/BlackTooth.h"

namespace clinic {

/// Pull the black tooth, and bring a clean one for the gap.
class Pliers {
public:
    Pliers(Sprite& tool, const DentalFace& face, const BlackTooth& black);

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
