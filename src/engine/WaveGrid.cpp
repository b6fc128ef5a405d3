/*
 * Bends the drawing of a node's children through a warp that is set on the draw list only while
 * they are drawn. The ripple action stores the wave and moves its phase on, and each warped point
 * reads both through the height at its place.
 */
#include "engine/WaveGrid.h"

#include "engine/DrawList.h"

#include <glm/common.hpp>

#include <cmath>
#include <numbers>

namespace clinic {

namespace {

/// The crests run diagonally, about 630 points apart along either edge.
constexpr float radiansPerPoint = 0.01f;

} // namespace

Action WaveGrid::ripple(const Wave& wave)
{
    return over(wave.seconds, [this, wave](float part) {
        current = wave;
        // With 2 waves, a part of 0.5 gives a phase of 2 pi, one full cycle.
        phase = 2 * std::numbers::pi_v<float> * static_cast<float>(wave.waves) * part;
    });
}

float WaveGrid::heightAt(Vec2 point, Vec2 window) const
{
    const Vec2 cellSize = window / current.cells;
    const Vec2 cell = glm::floor(point / cellSize);
    const Vec2 within = point / cellSize - cell;
    const auto atCorner = [&](float right, float up) {
        const Vec2 corner = (cell + Vec2{right, up}) * cellSize;
        return current.amplitude * std::sin(phase + (corner.x + corner.y) * radiansPerPoint);
    };
    return std::lerp(std::lerp(atCorner(0, 0), atCorner(1, 0), within.x),
                     std::lerp(atCorner(0, 1), atCorner(1, 1), within.x), within.y);
}

void WaveGrid::drawFamily(DrawList& list, const Transform& toWindow) const
{
    // The viewer is one window's height above the centre, so whatever rises moves outwards.
    list.setWarp([this, window = list.size()](Vec2 point) {
        const Vec2 centre = window / 2.0f;
        // In a window 1000 high, a height of 200 moves a point 100 from the centre to 125.
        return centre + (point - centre) * window.y / (window.y - heightAt(point, window));
    });
    Node::drawFamily(list, toWindow);
    list.setWarp({});
}

} // namespace clinic
