#pragma once

#include "engine/Sprite.h"

#include <array>

namespace clinic {

/// The five toothbrushes to choose from, numbered 1 to 5 from the left.
class BrushTray {
public:
    /// How long the others take to leave once a brush is picked.
    static constexpr float clearingSeconds = 0.75f;

    static std::string sidePicture(int number);
    static std::string backPicture(int number);

    BrushTray(Node& head, int z);

    /// The number of the brush that is on offer at a point of the window, or 0.
    int brushAt(Vec2 point) const;
    /// The picked brush stays a moment while the others leave.
    void pick(int number);

private:
    /// Sets the brushes dancing.
    void LoadBrushSelection_Call();

    std::array<Sprite*, 5> brushes{};
};

} // namespace clinic
