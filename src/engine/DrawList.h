#pragma once

#include "engine/Colour.h"
#include "engine/Geometry.h"

#include <functional>
#include <span>
#include <vector>

namespace clinic {

class Texture;

/// One frame as triangles in window points, gathered into as few batches as their order allows.
class DrawList {
public:
    struct Vertex {
        Vec2 position{};
        Vec2 texel{}; ///< From 0 to 1, from the texture's lower left corner.
        Paint paint{};
    };

    enum class Mode {
        Blend,
        Replace, ///< Nothing shows through, so blending can be spared.
        Stencil, ///< Draws nothing: marks where clipped batches may draw, in place of any earlier marks.
    };

    struct Style {
        Texture* texture = nullptr; ///< Plain paint if null.
        Mode mode = Mode::Blend;
        bool clipped = false;
        float threshold = 0; ///< The alpha above which a stencil marks.

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        int first = 0;
        int count = 0;
    };

    using Warp = std::function<Vec2(Vec2)>;

    explicit DrawList(Vec2 size) : window{{0, 0}, size} {}

    void clear();

    /// `toWindow` takes the texture's own pixels to the window.
    void addPicture(Texture& texture, const Transform& toWindow, Paint paint);
    void addConvexShape(std::span<const Vec2> outline, const Transform& toWindow, Paint paint);

    /// Until `endClip`, what is added shows only where the stencil's alpha is above the threshold.
    void beginClip(Texture& stencil, const Transform& toWindow, float threshold);
    void endClip() { clipping = false; }

    /// Bends the pictures added from now on; an empty warp ends that.
    void setWarp(Warp bend) { warp = std::move(bend); }

    /// Whether the picture, fully opaque, would leave nothing to be seen of what lies under it.
    bool isCoveredBy(Texture& texture, const Transform& toWindow) const;

    Vec2 size() const { return window.max; }
    const std::vector<Vertex>& vertices() const { return corners; }
    const std::vector<Batch>& batches() const { return groups; }

private:
    void addPatch(const Style& style, const Box& part, Vec2 whole, const Transform& toWindow, Paint paint);
    void addTriangle(const Style& style, const Vertex& a, const Vertex& b, const Vertex& c);

    Box window;
    std::vector<Vertex> corners;
    std::vector<Batch> groups;
    bool clipping = false;
    Warp warp;
};

} // namespace clinic
