#include "backend/Image.h"

#include "backend/SdlHandles.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>

namespace clinic {

namespace {

using namespace std::string_view_literals;

constexpr auto pngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::uint32_t longestSide = 8192;

constexpr int full = 255;

/// Takes a big-endian word off the front; 0 if there is none.
std::uint32_t takeWord(std::string_view& bytes)
{
    std::uint32_t word = 0;
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&word), sizeof word));
    return SDL_SwapBE32(word);
}

/// Takes a chunk off the front, and returns its four-letter kind and its data; nothing if it is damaged.
std::string_view takeChunk(std::string_view& bytes)
{
    const std::size_t length = takeWord(bytes);
    const auto chunk = bytes.substr(0, 4 + length);
    bytes.remove_prefix(chunk.size());
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
    return takeWord(bytes) == checksum ? chunk : ""sv;
}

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
    if (!bytes.starts_with(pngSignature))
        return std::nullopt;
    auto rest = std::string_view(bytes).substr(pngSignature.size());
    auto header = takeChunk(rest);
    for (auto chunk = header; chunk != "IEND"; chunk = takeChunk(rest))
        if (chunk.empty())
            return std::nullopt;

    takeWord(header); // Its kind.
    const auto width = takeWord(header);
    const auto height = takeWord(header);
    if (std::min(width, height) == 0 || std::max(width, height) > longestSide)
        return std::nullopt;
    return Vec2(width, height);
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
