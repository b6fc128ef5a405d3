#pragma once

#include "engine/Node.h"

#include <span>

namespace clinic {

class Texture;

/// A transparent sheet, its lower left corner at its position. What is stamped on it costs nothing afterwards.
class Canvas : public Node {
public:
    struct Stamp {
        Vec2 centre{};
        Colour colour;
    };

    explicit Canvas(Vec2 size);

    void stamp(const std::string& picture, float scale, std::span<const Stamp> stamps);

private:
    void drawSelf(DrawList& list, const Transform& toWindow) const override;

    std::shared_ptr<Texture> sheet;
};

} // namespace clinic
