#pragma once

namespace clinic {

/// How the x-ray machine frames a crack once it is found.
struct CloseUp {
    /// Where the viewfinder's four corners stand, in the machine's picture.
    struct Edges {
        float left, right, top, bottom;
    };

    float machineHeight;
    Edges inner;
    Edges outer;
};

} // namespace clinic
