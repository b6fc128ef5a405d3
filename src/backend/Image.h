#pragma once

#include "backend/SdlHandles.h"
#include "engine/Graphics.h"

#include <optional>
#include <span>
#include <string>

namespace clinic {

/// Pixels in memory, laid out as GL likes them: the lowest row first, and colours multiplied by their alpha, which
/// is what keeps dark fringes from edges.
class Image {
public:
    /// The box of a picture that cannot be read: it can still be touched, so the game goes on.
    static constexpr Vec2 standInSize{100, 100};

    /// Transparent.
    Image(int width, int height);

    /// Takes over the pixels of a surface as SDL makes them, if there is one.
    static std::optional<Image> fromSurface(Surface surface);
    static std::optional<Image> fromPng(const std::string& bytes);
    /// Decodes nothing, but tells a damaged file by its checksums.
    static std::optional<Vec2> sizeOfPng(const std::string& bytes);
    std::optional<std::string> toPng() const;

    int width() const { return surface->w; }
    int height() const { return surface->h; }
    /// From the lower left corner.
    Paint at(int x, int y) const { return row(y)[x]; }
    std::span<Paint> pixels() const;

    Texture::Coverage coverage() const;

private:
    explicit Image(Surface surface) : surface(std::move(surface)) {}

    std::span<Paint> row(int y) const { return pixels().subspan(static_cast<std::size_t>(y) * width(), width()); }
    void turnUpsideDown();

    Surface surface;
};

} // namespace clinic
