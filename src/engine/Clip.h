#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// Shows its children only where a sprite, wherever that stands in the scene, has more alpha than a threshold.
class Clip : public Node {
public:
    /// The threshold runs from 0 to 1. The stencil must live as long as the clip is drawn.
    Clip(const Sprite& stencil, float threshold) : stencil(stencil), threshold(threshold) {}

private:
    void drawFamily(DrawList& list, const Transform& toWindow) const override;

    const Sprite& stencil;
    float threshold;
};

} // namespace clinic
