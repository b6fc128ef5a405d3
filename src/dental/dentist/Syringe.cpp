/*
 * Shows a syringe that fills in steps. An unseen holder carries the plunger, the bar and the
 * barrel, so moving it moves them all. The notch index is the only progress kept, and each
 * pullPlunger animates from that notch to the next.
 */
#include "dental/dentist/Syringe.h"

#include <array>

namespace clinic {

namespace {

constexpr auto plungerPicture = "Dentist_injection2.png";
constexpr float axisX = 27.5f;

struct Notch {
    float barScale, barY, plungerY;

    Vec2 scale() const { return {1, barScale}; }
    Vec2 bar() const { return {axisX, barY}; }
    Vec2 plunger() const { return {axisX, plungerY}; }
};

/// Empty, and then after each of the five injections.
constexpr std::array notches{Notch{0, 383, 275},    Notch{0.15f, 370, 255}, Notch{0.35f, 353, 215},
                             Notch{0.5f, 335, 180}, Notch{0.65f, 325, 155}, Notch{0.8f, 310, 130}};

} // namespace

Syringe::Syringe(Node& head, int z)
    : holder(head.add(sprite(plungerPicture).at(1800, 195).rotated(90).tinted(black).opacity(0).z(z))),
      plunger(holder.add(sprite(plungerPicture).at(notches[0].plunger()))),
      swellingBar(holder.add(sprite("Dentist_injection_Swelling.png").at(notches[0].bar()).scaled(notches[0].scale())))
{
    holder.add(sprite("Dentist_injection.png").at(axisX, 345).opacity(185));
}

bool Syringe::nearlyFull() const
{
    // With six notches this holds at notch 4, after four pulls.
    return notch + 2 == notches.size();
}

void Syringe::pullPlunger(const Action& afterwards)
{
    const Notch& from = notches.at(notch);
    // A sixth pull would go past the last notch, and at() would throw.
    const Notch& to = notches.at(++notch);
    // Starts from the exact notch, even if an earlier stroke has not ended.
    swellingBar.setScale(from.scale());
    swellingBar.setPosition(from.bar());
    swellingBar.run(together(scaleTo(strokeSeconds, to.scale()), moveTo(strokeSeconds, to.bar())));
    plunger.setPosition(from.plunger());
    plunger.run(sequence(moveTo(strokeSeconds, to.plunger()), afterwards));
}

} // namespace clinic
