#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace clinic {

/// A point, a size or a scale. x points right and y points up.
using Vec2 = glm::vec2;

/// Takes points from one space into another.
using Transform = glm::mat3;

inline Vec2 apply(const Transform& transform, Vec2 point)
{
    return transform * glm::vec3(point, 1);
}

/// An axis-aligned box, edges included. One without area contains and meets nothing.
struct Box {
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }

    bool contains(Vec2 point) const;
    bool contains(const Box& other) const { return contains(other.min) && contains(other.max); }
    bool meets(const Box& other) const;

    /// The smallest box that holds both.
    Box joined(const Box& other) const;
    /// The smallest box that holds this one once it is transformed.
    Box through(const Transform& transform) const;
};

} // namespace clinic
