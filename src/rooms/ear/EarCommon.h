#pragma once

#include "rooms/TreatmentRoom.h"

namespace clinic {

/// The tags of the ear room's sprites: waiting for something, or else busy or finished.
namespace earTag {
inline constexpr int armed = 1;
inline constexpr int unarmed = 2;
} // namespace earTag

inline constexpr auto selectSound = "10 - tools selcet.mp3";
inline constexpr auto sparkleBurst = "bl_MackUp.plist";

inline constexpr Vec2 boardHome{300, 568};

/// The board of a game inside the ear. It is wider than high, so it lies on its side.
inline Draft<Sprite> sidewaysBoard(const TreatmentRoom& room, const std::string& picture)
{
    return room.compressed(picture, boardHome, 1.1f).rotated(90).hidden().z(101);
}

} // namespace clinic
