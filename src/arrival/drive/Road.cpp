/*
 * Makes an endless road out of four stacked tiles. Each slides down until it is below the window,
 * is flipped there, jumps to the top place and slides again, until stop() ends the actions.
 */
#include "arrival/drive/Road.h"

#include "engine/Stage.h"

#include <algorithm>

namespace clinic {

namespace {

constexpr std::array tilePictures{"AmbulanceRace_bg_1.png", "AmbulanceRace_bg_1.png", "AmbulanceRace_bg_2.png",
                                  "AmbulanceRace_bg_2.png"};
constexpr int tileCount = tilePictures.size();
constexpr int flipCount = 4;

/// The seconds in which the road moves by one tile.
constexpr float tilePeriod = 1.85f;

/// The design point of a tile's lower edge. Level 0 fills the window.
constexpr Vec2 footAt(int level)
{
    return {designCentre.x, static_cast<float>(level) * designSize.y};
}

} // namespace

Road::Road(Scene& scene) : scene(scene)
{
    scene.add(scene.stretched("AmbulanceRace_empty_bg.png"));
    for (int level = 0; level < tileCount; ++level)
        roadTiles[level] = &scene.add(scene.stretched(tilePictures[level], footAt(level)).anchored(0.5f, 0));
}

void Road::start()
{
    // A longer way gets a longer time, so that the tiles keep together: level 0 takes 1.85 s for
    // one tile, and level 3 takes 7.4 s for four.
    for (int level = 0; level < tileCount; ++level)
        slideOut(*roadTiles[level], level + 1);
}

void Road::stop()
{
    for (Sprite* tile : roadTiles)
        tile->stopActions();
}

void Road::slideOut(Sprite& tile, int tilesToGo)
{
    tile.run(sequence(moveTo(static_cast<float>(tilesToGo) * tilePeriod, scene.GetPositionMin(footAt(-1))),
                      call([this, &tile] { BG_Move(tile); })));
}

void Road::BG_Move(Sprite& tile)
{
    Call_BackGround_Flip(tile);
    // When a tile reaches level -1, the others stand at 0, 1 and 2, which leaves level 3 free.
    tile.setPosition(scene.GetPositionMin(footAt(tileCount - 1)));
    slideOut(tile, tileCount);
}

void Road::Call_BackGround_Flip(Sprite& tile)
{
    const Flip flip = drawFlip();
    if (flip == Flip::MirrorX || flip == Flip::RestoreX)
        tile.setFlippedX(flip == Flip::MirrorX);
    else
        tile.setFlippedY(flip == Flip::MirrorY);
}

Road::Flip Road::drawFlip()
{
    // Each round of four draws holds every flip once. Clearing the full history means that some
    // flip is still undrawn, so the loop below can end.
    if (flipHistory.size() >= flipCount)
        flipHistory.clear();
    while (true) {
        const auto flip = static_cast<Flip>(stage().random().below(flipCount));
        if (std::ranges::count(flipHistory, flip) == 0)
            return flipHistory.emplace_back(flip);
    }
}

} // namespace clinic
