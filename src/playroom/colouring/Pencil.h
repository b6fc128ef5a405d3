#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// A coloured pencil with a face and two arms.
class Pencil {
public:
    /// `holder` has the pencil's picture, but is never seen: it takes the taps, and carries the arms with a copy of
    /// the picture in front of them.
    Pencil(Sprite& holder, Colour colour);

    Colour colour() const { return lead; }
    Sprite& holder() const { return root; }

    /// The holder's opacity is the mark: 0 or 1, both as good as invisible.
    bool chosen() const { return root.opacity() == 1; }
    void setChosen(bool chosen) { root.setOpacity(chosen ? 1 : 0); }

    void squeeze();
    /// Flaps its arms and pulls faces for a while.
    void fidget();

private:
    Sprite& root;
    Colour lead;
    Sprite& hands = root.add(sprite("Tovarine_pencil_ani_hand_up.png").at(34, 70));
    Sprite& body = root.add(sprite(root.picture()).at(34, 68));
    Sprite& face = root.add(sprite("Tovarine_pencil_ani_face_1.png").at(34, 73));
    Vec2 restingScale = root.scale();
};

} // namespace clinic
