#pragma once

namespace clinic {

/// The tags of the rooms' sprites: waiting for something, or else busy or finished.
namespace roomTag {
inline constexpr int armed = 1;
inline constexpr int unarmed = 2;
} // namespace roomTag

// In every room, whatever is taken clicks and whatever is mended sparkles.
namespace roomCue {
inline constexpr auto taken = "10 - tools selcet.mp3";
inline constexpr auto mended = "bl_MackUp.plist";
} // namespace roomCue

} // namespace clinic
