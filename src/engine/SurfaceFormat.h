#pragma once

namespace clinic {

/// What the game asks of the GL context, in bits a pixel.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

} // namespace clinic
