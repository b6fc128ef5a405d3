#pragma once

#include "engine/Colour.h"
#include "engine/Geometry.h"

#include <memory>
#include <utility>

namespace clinic {

/// A node on its way to a parent, so that it can be described in one statement:
///
///     auto& dust = foot.add(sprite("Dust.png").at(245, 88).hidden());
template <class Kind>
class [[nodiscard]] Draft {
public:
    explicit Draft(std::unique_ptr<Kind> node) : node(std::move(node)) {}

    Draft at(Vec2 position) && { return after(&Kind::setPosition, position); }
    Draft at(float x, float y) && { return after(&Kind::setPosition, Vec2{x, y}); }
    /// The point of the picture that stands at the position, from (0, 0) at the lower left to (1, 1).
    Draft anchored(float x, float y) && { return after(&Kind::setAnchor, Vec2{x, y}); }
    Draft scaled(Vec2 scale) && { return after(static_cast<void (Kind::*)(Vec2)>(&Kind::setScale), scale); }
    Draft scaled(float scale) && { return std::move(*this).scaled(Vec2(scale)); }
    Draft rotated(float degrees) && { return after(&Kind::setRotation, degrees); }
    Draft flippedX(bool flipped = true) && { return after(&Kind::setFlippedX, flipped); }
    Draft flippedY(bool flipped = true) && { return after(&Kind::setFlippedY, flipped); }
    Draft tinted(Colour colour) && { return after(&Kind::setColour, colour); }
    Draft opacity(int opacity) && { return after(&Kind::setOpacity, opacity); }
    Draft hidden() && { return after(&Kind::setVisible, false); }
    Draft tagged(int tag) && { return after(&Kind::setTag, tag); }

    /// Siblings are drawn by z, then in the order of adding; below 0 is behind the parent.
    Draft z(int order) &&
    {
        zOrder = order;
        return std::move(*this);
    }

private:
    friend class Node;

    template <class Setter, class Value>
    Draft after(Setter set, Value value)
    {
        ((*node).*set)(std::move(value));
        return std::move(*this);
    }

    std::unique_ptr<Kind> node;
    int zOrder = 0;
};

template <class Kind, class... Arguments>
Draft<Kind> make(Arguments&&... arguments)
{
    return Draft<Kind>(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
}

} // namespace clinic
