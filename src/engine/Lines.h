/*
 * Collects round-ended segments in the order they are added and keeps them until they are cleared,
 * so that the node can draw them again in each frame.
 */
#pragma once

#include "engine/Node.h"

namespace clinic {

/// Straight segments with round ends.
class Lines : public Node {
public:
    struct Segment {
        Vec2 from{};
        Vec2 to{};
        float radius = 1;
        Colour colour;
    };

    void addSegment(const Segment& segment) { drawn.push_back(segment); }
    void clear() { drawn.clear(); }
    const std::vector<Segment>& segments() const { return drawn; }

private:
    void drawSelf(DrawList& list, const Transform& toWindow) const override;

    std::vector<Segment> drawn;
};

} // namespace clinic
