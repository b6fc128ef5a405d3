#pragma once

#include <array>
#include <cstdint>

namespace clinic {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

inline constexpr int fullOpacity = 255;

/// Red, green, blue and alpha, the first three already multiplied by the last. With no alpha it adds light.
using Paint = std::array<std::uint8_t, 4>;

inline Paint tinted(Paint paint, const Paint& tint)
{
    for (std::size_t channel = 0; channel < paint.size(); ++channel)
        paint[channel] = static_cast<std::uint8_t>(paint[channel] * tint[channel] / fullOpacity);
    return paint;
}

inline Paint paintOf(Colour colour, int opacity)
{
    const auto alpha = static_cast<std::uint8_t>(opacity);
    return tinted({colour.red, colour.green, colour.blue, fullOpacity}, {alpha, alpha, alpha, alpha});
}

} // namespace clinic
