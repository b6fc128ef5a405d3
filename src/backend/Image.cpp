/*
 * Reads, writes and measures pictures. On the way in, a PNG is first walked chunk by chunk, and
 * only a whole one within the size limit is decoded; its rows are then turned over and its colours
 * multiplied by alpha. On the way out, a copy goes through both steps in reverse, so the image
 * itself stays as it was. Everything that touches pixels relies on one layout: four bytes a pixel
 * in RGBA order, with no gap between rows.
 */
#include "backend/Image.h"

#include "backend/SdlHandles.h"

#include <SDL_image.h>
#include <glm/common.hpp>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace clinic {

namespace {

using namespace std::string_view_literals;

constexpr auto pngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::uint32_t longestSide = 8192;

constexpr int full = 255;

/// Takes a big-endian word off the front; 0 if there is none.
std::uint32_t takeWord(std::string_view& bytes)
{
    // The word starts at 0 because fewer than four bytes may be left; those missing then count as
    // zero, and the view ends up empty.
    std::uint32_t word = 0;
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&word), sizeof word));
    return SDL_SwapBE32(word);
}

/// Takes a chunk off the front, and returns its four-letter kind and its data; nothing if it is damaged.
std::string_view takeChunk(std::string_view& bytes)
{
    // The length counts the data alone, hence the 4 for the kind, and the checksum covers both. A
    // length past the end is cut to what is there.
    const std::size_t length = takeWord(bytes);
    const auto chunk = bytes.substr(0, 4 + length);
    bytes.remove_prefix(chunk.size());
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
    return takeWord(bytes) == checksum ? chunk : ""sv;
}

/// Nearly all pixels are opaque or altogether zero, and so the same either way.
bool partlyClear(const Paint& pixel)
{
    return pixel[3] != full && std::bit_cast<std::uint32_t>(pixel) != 0;
}

// Adding half of 255 rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
void multiplyByAlpha(std::span<Paint> pixels)
{
    for (auto& pixel : pixels)
        if (partlyClear(pixel))
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + full / 2) / full);
}

// Alpha 0 is skipped, as it would divide by zero. The cap matters when a colour exceeds its alpha:
// 130 at alpha 128 would give 259, which does not fit a byte.
void divideByAlpha(std::span<Paint> pixels)
{
    for (auto& pixel : pixels)
        if (const int alpha = pixel[3]; alpha != 0 && alpha != full)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(std::min(full, (pixel[channel] * full + alpha / 2) / alpha));
}

} // namespace

Image::Image(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32))
{
    if (!surface)
        throw std::bad_alloc();
}

std::span<Paint> Image::pixels() const
{
    // One span can cover the whole picture only because a row takes exactly width * 4 bytes;
    // fromSurface() converts any surface with another pitch.
    return {static_cast<Paint*>(surface->pixels), static_cast<std::size_t>(width()) * height()};
}

void Image::turnUpsideDown()
{
    std::vector<Paint> spare(width());
    // The two rows move towards each other, so the middle row of an odd height stays put.
    for (int low = 0, high = height() - 1; low < high; ++low, --high) {
        std::ranges::copy(row(low), spare.begin());
        std::ranges::copy(row(high), row(low).begin());
        std::ranges::copy(spare, row(high).begin());
    }
}

std::optional<Image> Image::fromSurface(Surface surface)
{
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Image image(std::move(surface));
    image.turnUpsideDown();
    multiplyByAlpha(image.pixels());
    return image;
}

std::optional<Image> Image::fromPng(const std::string& bytes)
{
    return fromSurface(Surface(sizeOfPng(bytes) ? IMG_LoadTyped_RW(streamOf(bytes), SDL_TRUE, "PNG") : nullptr));
}

std::optional<Vec2> Image::sizeOfPng(const std::string& bytes)
{
    if (!bytes.starts_with(pngSignature))
        return std::nullopt;
    auto rest = std::string_view(bytes).substr(pngSignature.size());
    auto header = takeChunk(rest);
    // Each chunk up to the end mark must pass its checksum. Input that runs out earlier yields an
    // empty chunk, so the loop always ends.
    for (auto chunk = header; chunk != "IEND"; chunk = takeChunk(rest))
        if (chunk.empty())
            return std::nullopt;

    // The loop worked on a copy of the view, so the first chunk is still whole here.
    takeWord(header); // Its kind.
    const auto width = takeWord(header);
    const auto height = takeWord(header);
    if (std::min(width, height) == 0 || std::max(width, height) > longestSide)
        return std::nullopt;
    return Vec2(width, height);
}

std::optional<std::string> Image::toPng() const
{
    Image plain(width(), height());
    std::ranges::copy(pixels(), plain.pixels().begin());
    plain.turnUpsideDown();
    divideByAlpha(plain.pixels());

    // Room for pixels that do not compress at all, and for the file's own bookkeeping.
    std::string bytes(pixels().size() * (sizeof(Paint) + 1) + 1024, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || IMG_SavePNG_RW(plain.surface.get(), stream.get(), SDL_FALSE) != 0)
        return std::nullopt;
    // The stream's position is the number of bytes written, which cuts off the unused room.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

Texture::Coverage Image::coverage() const
{
    const auto inked = [](const Paint& pixel) { return pixel[3] != 0; };
    Box ink;
    for (int y = 0; y < height(); ++y) {
        const auto line = row(y);
        const auto left = std::ranges::find_if(line, inked) - line.begin();
        if (left == width())
            continue;
        // This is one past the last inked pixel. A lone inked pixel at (5, 7) gives left 5 and
        // right 6, and so a box from (4, 6) to (7, 9).
        const auto right = line.rend() - std::find_if(line.rbegin(), line.rend(), inked);
        // One clear pixel all round is kept, for the filter to fade into.
        ink = ink.joined(
            {glm::max(Vec2(left - 1, y - 1), 0.0f), glm::min(Vec2(right + 1, y + 2), Vec2(width(), height()))});
    }
    const bool solid = std::ranges::all_of(pixels(), [](const Paint& pixel) { return pixel[3] == full; });
    // Each pixel against the next.
    const bool plain = std::memcmp(pixels().data(), pixels().data() + 1, pixels().size_bytes() - sizeof(Paint)) == 0;
    // A single pixel has no neighbour, so zero bytes are compared and it counts as plain.
    return {ink, solid, plain ? std::optional(at(0, 0)) : std::nullopt};
}

} // namespace clinic
