#pragma once

#include "engine/DrawList.h"

namespace clinic {

/// Plays a draw list onto the bound framebuffer and viewport, one GL draw call a batch.
class GlPainter {
public:
    GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;
    ~GlPainter();

    void paint(const DrawList& list) const;

private:
    void use(const DrawList::Style& style, Vec2 windowSize) const;

    unsigned pictureProgram;
    unsigned plainProgram;
    unsigned stencilProgram;
    unsigned vertexBuffer = 0;
};

} // namespace clinic
