#pragma once

#include <vector>

// All that one scene leaves for a later one, apart from the stored settings below.

namespace clinic {

/// The examination's step, and so the step at which it resumes when the patient comes back from a room.
inline int ToolIndex_Main = 0;
/// Which of the three thermometer readings comes next, from 1.
inline int Temprature_Indesx = 0;

/// The stained tooth and the tartar patch of the lower (1) and upper (2) row: 3 to 9 name the tooth one less.
inline int Yellow_Index_1 = 0;
inline int Yellow_Index_2 = 0;
inline int Dust_Index_1 = 0;
inline int Dust_Index_2 = 0;

/// The chosen instrument: 1 to 6, or 8.
inline int Music_Index = 0;
/// The colouring page's picture, 1 to 8.
inline int Drawing_Index = 0;
/// The toys that the doll has asked for in this round; the last is the one she wants now.
inline std::vector<int> arr_PlayObject;

/// What a room leaves in `ToolIndex_Main` for the examination to resume at.
namespace resume {
inline constexpr int afterFoot = 200;
inline constexpr int afterEar = 23;
inline constexpr int afterEyes = 27;
} // namespace resume

/// The stored settings that more than one scene uses.
namespace stored {
inline constexpr auto musicOn = "BG_Sound";
inline constexpr auto effectsOn = "All_Sound";
/// 1 until the toy room has been opened in this run, then 2.
inline constexpr auto toyRoomVisit = "LastScreen";
inline constexpr auto praiseSlot = "sound_1";
} // namespace stored

/// In the writable folder, where the host finds it.
inline constexpr auto savedPictureFile = "screeshot.png";

} // namespace clinic
