#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// One cell of the shelf on the toy room's wall, with a small picture of its toy inside.
class ToyBox {
public:
    ToyBox(Sprite& box, Draft<Sprite> toy) : box(box), toy(box.add(std::move(toy).z(100))) {}

    /// The cells overlap at their corners, so only the toy inside counts.
    bool isUnder(Vec2 windowPoint) const { return toy.isUnder(windowPoint); }

    /// Says "this one", until `settle`.
    void pulse();
    void settle();
    /// Says "not this one".
    void wiggle();

private:
    Sprite& box;
    Sprite& toy;
    Vec2 restingScale = box.scale();
};

} // namespace clinic
