#pragma once

#include "rooms/TreatmentRoom.h"

namespace clinic {

inline constexpr Vec2 boardHome{300, 568};

/// The board of a game inside the ear. It is wider than high, so it lies on its side.
inline Draft<Sprite> sidewaysBoard(const TreatmentRoom& room, const std::string& picture)
{
    return room.compressed(picture, boardHome, 1.1f).rotated(90).hidden().z(101);
}

} // namespace clinic
