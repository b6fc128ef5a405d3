#include "engine/Lines.h"

#include "engine/DrawList.h"

#include <cmath>
#include <numbers>

namespace clinic {

namespace {

constexpr int sidesOfAnEnd = 8;
constexpr float halfTurn = std::numbers::pi_v<float>;

/// Half a circle, anticlockwise from an angle.
void addEnd(std::vector<Vec2>& outline, Vec2 centre, float radius, float firstAngle)
{
    for (int corner = 0; corner <= sidesOfAnEnd; ++corner) {
        const float angle = firstAngle + halfTurn * static_cast<float>(corner) / sidesOfAnEnd;
        outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

} // namespace

void Lines::drawSelf(DrawList& list, const Transform& toWindow) const
{
    for (const auto& [from, to, radius, colour] : drawn) {
        const float heading = std::atan2(to.y - from.y, to.x - from.x);
        std::vector<Vec2> outline;
        addEnd(outline, to, radius, heading - halfTurn / 2);
        addEnd(outline, from, radius, heading + halfTurn / 2);
        list.addConvexShape(outline, toWindow, paintOf(colour, opacity()));
    }
}

} // namespace clinic
