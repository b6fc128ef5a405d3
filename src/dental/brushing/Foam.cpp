/*
 * Fades a row's foam in and out by rubs, with the sprite's opacity as the progress and its tag as
 * the stage. Brushing thickens thin foam until it is full; washing then thins it, along with the
 * row's plaque and tartar, until it is gone.
 */
#include "dental/brushing/Foam.h"

namespace clinic {

namespace {

// In opacity.
constexpr int oneRub = 3;
constexpr int nearlyFull = 240;
constexpr int nearlyGone = 10;

Draft<Sprite> bubblesOf(Row row)
{
    if (row == Row::Upper)
        return sprite("Dentist_feen_2.png").at(376, 817);
    return sprite("Dentist_feen_1.png").at(370, 665);
}

} // namespace

Foam::Foam(DentalFace& face, Row row)
    : bubbles(face.head.add(bubblesOf(row).scaled(0.87f).opacity(0).tagged(thinTag).z(DentalFace::onFaceZ))),
      plaque(row == Row::Upper ? face.upperShade : face.lowerShade), teeth(face.row(row))
{
}

bool Foam::faint() const
{
    // Foam not yet brushed is at 0 and counts as faint too.
    return bubbles.opacity() <= nearlyGone;
}

void Foam::brush()
{
    // Eighty rubs of 3 reach 240, and the next one jumps to full.
    if (bubbles.opacity() < nearlyFull) {
        bubbles.setOpacity(bubbles.opacity() + oneRub);
    } else {
        bubbles.setOpacity(fullOpacity);
        bubbles.setTag(fullTag);
    }
}

void Foam::wash()
{
    if (faint()) {
        bubbles.setOpacity(0);
        bubbles.setTag(goneTag);
        bubbles.hide();
    } else {
        bubbles.setOpacity(bubbles.opacity() - oneRub);
        plaque.setOpacity(plaque.opacity() - oneRub);
    }
    // Done after both branches, so the last rub takes the tartar to 0 with the foam.
    for (const Tooth& tooth : teeth)
        if (tooth.tartar)
            tooth.tartar->setOpacity(bubbles.opacity());
}

} // namespace clinic
