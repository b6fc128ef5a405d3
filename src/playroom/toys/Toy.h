#pragma once

namespace clinic {

/// The numbers are those kept in `arr_PlayObject`.
enum class Toy { Car = 0, Ball = 1, ColouringBook = 2, Helicopter = 3, Piano = 4 };

inline constexpr int toyCount = 5;

/// The tags of the toys on the floor, and of the doll.
namespace toyTag {
inline constexpr int ready = 1;
inline constexpr int playing = 2;
} // namespace toyTag

} // namespace clinic
