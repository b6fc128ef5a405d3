#pragma once

// What means the same in every scene.

namespace clinic {

/// Sounds, and the particles of bursts.
namespace cue {
inline constexpr auto taken = "10 - tools selcet.mp3";
inline constexpr auto button = "BtnSound.mp3";
inline constexpr auto back = "MenuOpen.mp3";
inline constexpr auto wrong = "Wrong_tap.wav";
inline constexpr auto chime = "particle.mp3";
inline constexpr auto cheer = "cheer_star.mp3";

inline constexpr auto stars = "explosion_0.plist";
inline constexpr auto sparkles = "bl_MackUp.plist";
inline constexpr auto finale = "finish.plist";
} // namespace cue

/// A sprite's tag doubles as its state: waiting for a touch, or else busy or finished.
inline constexpr int armedTag = 1;
inline constexpr int unarmedTag = 2;

/// A button with this opacity looks the same as ever, but no longer answers.
inline constexpr int switchedOffOpacity = 254;

} // namespace clinic
