#pragma once

#include "shell/Scene.h"

#include <array>

namespace clinic {

/// An endless road of four tiles: whichever has slid out below the window goes back on top of the others.
class Road {
public:
    explicit Road(Scene& scene);

    void start();
    void stop();

private:
    enum class Flip { MirrorX, RestoreX, MirrorY, RestoreY };

    void slideOut(Sprite& tile, int tilesToGo);
    void BG_Move(Sprite& tile);
    void Call_BackGround_Flip(Sprite& tile);
    Flip drawFlip();

    Scene& scene;
    /// From the bottom, as they stand at the start.
    std::array<Sprite*, 4> roadTiles{};
    /// No flip comes again until all have had their turn.
    std::vector<Flip> flipHistory;
};

} // namespace clinic
