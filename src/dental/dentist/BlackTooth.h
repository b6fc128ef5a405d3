#pragma once

#include "dental/DentalFace.h"

namespace clinic {

class Cavities;

/// One of the twenty teeth that may be black, with the stains and tartar that go with it for all three scenes.
struct BlackTooth {
    ToothPlace place;
    const char* picture;
    int lowerYellow, upperYellow, lowerTartar, upperTartar;

    /// At random, but never the one whose number among the twenty is the index of a tooth with a cavity.
    static const BlackTooth& choose(const Cavities& cavities);

    /// Writes the shared teeth state, and shows it on the face together with the black tooth.
    void afflict(DentalFace& face) const;
};

} // namespace clinic
