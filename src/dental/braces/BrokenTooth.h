#pragma once

#include "dental/DentalFace.h"

namespace clinic {

/// A tooth with a chip missing, and that chip in the jaws of the pliers.
class BrokenTooth {
public:
    /// Breaks the next of ten teeth, which take turns from visit to visit.
    static BrokenTooth Cut_Teeth_Call(const DentalFace& face, Node& pliers);

    const Sprite& sprite() const { return *tooth.sprite; }
    void mend() const;

private:
    BrokenTooth(const Tooth& tooth, Sprite& chip) : tooth(tooth), chip(chip) {}

    const Tooth& tooth;
    Sprite& chip;
};

} // namespace clinic
