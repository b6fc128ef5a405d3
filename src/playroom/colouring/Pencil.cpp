/*
 * Starts a pencil off unmarked and animates it, leaving the opacity that marks it as chosen alone.
 */
#include "playroom/colouring/Pencil.h"

namespace clinic {

Pencil::Pencil(Sprite& holder, Colour colour) : root(holder), lead(colour)
{
    setChosen(false);
}

void Pencil::squeeze()
{
    // Ends at the scale the holder had when the pencil was built, which need not be 1.
    root.run(sequence(scaleTo(0.25f, {1, 0.8f}), scaleTo(0.25f, restingScale)));
}

void Pencil::fidget()
{
    const auto flap = animate({"Tovarine_pencil_ani_hand_down.png", "Tovarine_pencil_ani_hand_up.png"}, 0.9f);
    const auto pullFaces = animate(
        {"Tovarine_pencil_ani_face_2.png", "Tovarine_pencil_ani_face_3.png", "Tovarine_pencil_ani_face_1.png"}, 1);
    hands.run(repeat(2, flap));
    face.run(repeat(3, pullFaces));
}

} // namespace clinic
