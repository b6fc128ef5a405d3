#pragma once

#include "engine/Node.h"

namespace clinic {

/// Draws its children as if on a flag that covers the window and ripples towards the viewer. Their boxes stay put.
class WaveGrid : public Node {
public:
    struct Wave {
        float seconds = 1;
        Vec2 cells{1, 1}; ///< Columns and rows of the flag; it bends only between cells.
        int waves = 1;
        float amplitude = 0;
    };

    /// An action for this grid to run.
    Action ripple(const Wave& wave);

private:
    void drawFamily(DrawList& list, const Transform& toWindow) const override;
    float heightAt(Vec2 point, Vec2 window) const;

    Wave current;
    float phase = 0;
};

} // namespace clinic
