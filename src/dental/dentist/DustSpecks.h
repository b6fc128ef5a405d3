#pragma once

#include "engine/Sprite.h"

#include <vector>

namespace clinic {

/// The four bits of food between the teeth, in one of four layouts drawn at random, and the hand that picks them out.
class DustSpecks {
public:
    /// How the hand takes hold of a speck.
    struct Pinch {
        Vec2 point{};
        float rotation = 0;
        bool flippedY = false;
        bool flippedX = false;
    };

    struct Speck {
        Sprite* sprite;
        Pinch pinch;
    };

    DustSpecks(Node& head, Sprite& hand);

    /// Null when all are gone.
    const Sprite* firstVisible() const;
    /// The first that shows and that the tip meets, or null.
    const Speck* metBy(const Node& tip) const;

    /// The hand pinches the speck, which tumbles out of the mouth; then comes `afterwards`.
    void pickOut(const Speck& speck, const Action& afterwards);
    void openHand();

private:
    void poseHand(const char* picture, const Pinch& pinch);

    Node& head;
    Sprite& hand;
    std::vector<Speck> specks;
};

} // namespace clinic
