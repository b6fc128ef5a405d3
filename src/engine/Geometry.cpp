#include "engine/Geometry.h"

#include <glm/common.hpp>

#include <initializer_list>

namespace clinic {

bool Box::contains(Vec2 point) const
{
    return !empty() && min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

bool Box::meets(const Box& other) const
{
    return !empty() && !other.empty() && min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
}

Box Box::joined(const Box& other) const
{
    if (empty())
        return other;
    if (other.empty())
        return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

Box Box::through(const Transform& transform) const
{
    const Vec2 first = apply(transform, min);
    Box result{first, first};
    for (const Vec2 corner : {Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}) {
        const Vec2 moved = apply(transform, corner);
        result = {glm::min(result.min, moved), glm::max(result.max, moved)};
    }
    return result;
}

} // namespace clinic
