#pragma once

#include "engine/Node.h"

namespace clinic {

class Texture;

/// A node that shows a picture, and has its size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);

    const std::string& picture() const { return file; }
    void setPicture(const std::string& picture);
    Vec2 size() const override;

    /// Multiplies the picture's own colours.
    void setColour(Colour colour) { tint = colour; }

    bool flippedX() const { return flips.x < 0; }
    bool flippedY() const { return flips.y < 0; }
    void setFlippedX(bool flipped) { flips.x = flipped ? -1 : 1; }
    void setFlippedY(bool flipped) { flips.y = flipped ? -1 : 1; }

protected:
    Sprite() = default;

    void setTexture(std::shared_ptr<Texture> pixels) { texture = std::move(pixels); }
    void drawSelf(DrawList& list, const Transform& toWindow) const override;
    bool coversWindow(const DrawList& list, const Transform& toWindow) const override;

private:
    friend class Clip;

    /// Mirrors the picture within its own box.
    Transform flipping() const;

    std::string file;
    std::shared_ptr<Texture> texture;
    Colour tint = white;
    Vec2 flips{1, 1};
};

inline Draft<Sprite> sprite(const std::string& picture)
{
    return make<Sprite>(picture);
}

} // namespace clinic
