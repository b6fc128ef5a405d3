#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// The baby, well again, sitting among her toys.
class Doll {
public:
    /// Builds her on the sprite of her romper.
    explicit Doll(Sprite& body);

    /// Only her body answers a tap, and only while she is at rest.
    bool answers(Vec2 windowPoint) const;

    /// Raises both hands and waves them; they stay up until `rest`.
    void wave(Callback onWaved);
    void rest();

private:
    Sprite& body;
    Sprite& neck = body.add(sprite("Face_Last_Neeck.png").at(100, 247));
    Sprite& leftHand = body.add(sprite("Doll_Last_Hand2.png").anchored(1, 0.2f));
    Sprite& rightHand = body.add(sprite("Doll_Last_Hand1.png").anchored(0, 0.2f));
};

} // namespace clinic
