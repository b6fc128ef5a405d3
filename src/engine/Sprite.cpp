/*
 * Draws one picture from the stage's textures, tinted and faded, and takes the node's size from
 * it.
 */
#include "engine/Sprite.h"

#include "engine/DrawList.h"
#include "engine/Stage.h"

namespace clinic {

Sprite::Sprite(const std::string& picture)
{
    setPicture(picture);
}

void Sprite::setPicture(const std::string& picture)
{
    texture = stage().texture(picture);
    file = picture;
}

Vec2 Sprite::size() const
{
    return texture->size();
}

Transform Sprite::flipping() const
{
    // Mirroring alone would throw the picture out of its box, so it is shifted back: at a width of
    // 100, x becomes 100 - x.
    return {{flips.x, 0, 0}, {0, flips.y, 0}, {size() * (1.0f - flips) / 2.0f, 1}};
}

void Sprite::drawSelf(DrawList& list, const Transform& toWindow) const
{
    list.addPicture(*texture, toWindow * flipping(), paintOf(tint, opacity()));
}

bool Sprite::coversWindow(const DrawList& list, const Transform& toWindow) const
{
    return opacity() == fullOpacity && list.isCoveredBy(*texture, toWindow);
}

} // namespace clinic
