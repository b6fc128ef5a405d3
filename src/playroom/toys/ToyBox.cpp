/*
 * Moves a shelf cell by scale to draw attention and by rotation to refuse.
 */
#include "playroom/toys/ToyBox.h"

namespace clinic {

void ToyBox::pulse()
{
    box.run(forever(scaleTo(0.4f, 1.08f * restingScale), scaleTo(0.4f, restingScale)));
}

void ToyBox::settle()
{
    box.stopActions();
    box.setScale(restingScale);
}

void ToyBox::wiggle()
{
    // `rotateBy` is relative, so a wiggle begun in mid-swing would otherwise end crooked.
    box.stopActions();
    box.setRotation(0);
    box.run(sequence(rotateBy(0.2f, 5), rotateBy(0.2f, -5)));
}

} // namespace clinic
