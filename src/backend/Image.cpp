#include "backend/Image.h"

#include "backend/SdlHandles.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace clinic {

namespace {

using namespace std::string_view_literals;

constexpr auto pngOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto pngClosing = "IEND"sv;
constexpr std::uint32_t longestSide = 8192;

constexpr int full = 255;

Image::Pixel multiplied(Image::Pixel pixel)
{
    if (pixel[3] != full)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + full / 2) / full);
    return pixel;
}

Image::Pixel divided(Image::Pixel pixel)
{
    if (pixel[3] != 0 && pixel[3] != full)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] =
                static_cast<std::uint8_t>(std::min(full, (pixel[channel] * full + pixel[3] / 2) / pixel[3]));
    return pixel;
}

/// A surface has its highest row first.
Image::Pixel* rowOf(SDL_Surface& surface, int y)
{
    const auto offset = static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
    return reinterpret_cast<Image::Pixel*>(static_cast<char*>(surface.pixels) + offset);
}

} // namespace

Image::Image(int width, int height) : columns(width), rows(height), pixels(indexOf(0, height)) {}

std::optional<Image> Image::fromSurface(SDL_Surface& surface)
{
    const bool ready = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(ready ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!ready && !converted)
        return std::nullopt;
    Image image(surface.w, surface.h);
    for (int y = 0; y < image.rows; ++y) {
        const Pixel* row = rowOf(ready ? surface : *converted, y);
        std::transform(row, row + image.columns, &image.pixels[image.indexOf(0, y)], multiplied);
    }
    return image;
}

std::optional<Image> Image::fromPng(const std::string& bytes)
{
    const Surface surface(sizeOfPng(bytes) ? IMG_LoadTyped_RW(streamOf(bytes), SDL_TRUE, "PNG") : nullptr);
    return surface ? fromSurface(*surface) : std::nullopt;
}

std::optional<Vec2> Image::sizeOfPng(const std::string& bytes)
{
    std::array<std::uint32_t, 2> sides{};
    if (!bytes.starts_with(pngOpening) || bytes.size() < pngOpening.size() + sizeof sides ||
        bytes.rfind(pngClosing) == std::string::npos)
        return std::nullopt;
    std::memcpy(sides.data(), &bytes[pngOpening.size()], sizeof sides);
    for (auto& side : sides) {
        side = SDL_SwapBE32(side);
        if (side == 0 || side > longestSide)
            return std::nullopt;
    }
    return Vec2(sides[0], sides[1]);
}

std::optional<std::string> Image::toPng() const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, columns, rows, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return std::nullopt;
    for (int y = 0; y < rows; ++y) {
        const Pixel* row = &pixels[indexOf(0, y)];
        std::transform(row, row + columns, rowOf(*surface, y), divided);
    }

    // Room for pixels that do not compress at all, and for the file's own bookkeeping.
    std::string bytes(pixels.size() * (sizeof(Pixel) + 1) + 1024, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

Texture::Coverage Image::coverage() const
{
    const auto inked = [](const Pixel& pixel) { return pixel[3] != 0; };
    Box ink;
    for (int y = 0; y < rows; ++y) {
        const Pixel* row = &pixels[indexOf(0, y)];
        const auto left = std::find_if(row, row + columns, inked) - row;
        if (left == columns)
            continue;
        const auto right =
            std::find_if(std::reverse_iterator(row + columns), std::reverse_iterator(row), inked).base() - row;
        // One clear pixel all round is kept, for the filter to fade into.
        ink = ink.joined({Vec2(std::max<long>(left - 1, 0), std::max(y - 1, 0)),
                          Vec2(std::min<long>(right + 1, columns), std::min(y + 2, rows))});
    }
    return {ink, std::all_of(pixels.begin(), pixels.end(), [](const Pixel& pixel) { return pixel[3] == full; })};
}

} // namespace clinic
