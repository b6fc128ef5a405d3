#pragma once

#include "engine/Graphics.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace clinic {

/// Pixels in memory, laid out as GL likes them: the lowest row first, and colours multiplied by their alpha, which
/// is what keeps dark fringes from edges.
class Image {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    /// The box of a picture that cannot be read: it can still be touched, so the game goes on.
    static constexpr Vec2 standInSize{100, 100};

    /// Transparent.
    Image(int width, int height);

    static std::optional<Image> fromSurface(SDL_Surface& surface);
    static std::optional<Image> fromPng(const std::string& bytes);
    /// Decodes nothing, but tells a damaged file by its checksums.
    static std::optional<Vec2> sizeOfPng(const std::string& bytes);
    std::optional<std::string> toPng() const;

    int width() const { return columns; }
    int height() const { return rows; }
    /// From the lower left corner.
    Pixel at(int x, int y) const { return pixels[indexOf(x, y)]; }
    Pixel* data() { return pixels.data(); }
    const Pixel* data() const { return pixels.data(); }

    Texture::Coverage coverage() const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * columns + x; }

    int columns;
    int rows;
    std::vector<Pixel> pixels;
};

} // namespace clinic
