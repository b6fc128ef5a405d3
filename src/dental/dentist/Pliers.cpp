#include "dental/dentist/Pliers.h"

#include "shell/Sounds.h"

namespace clinic {

namespace {

/// In the pliers' own space.
constexpr Vec2 betweenJaws{130, 305};
/// From a tooth to the pliers that hold it.
constexpr Vec2 gripOffset{10, -140};
/// How far into the wiggle the tooth changes hands.
constexpr float handOverSeconds = 0.3f;
/// The only tooth that clicks when it is set, as all do when they are pulled.
constexpr ToothPlace clickingTooth{Row::Upper, 0};

} // namespace

Pliers::Pliers(const DentalFace& face, const BlackTooth& black, Vec2 parking, int z)
    : tool(face.head.add(sprite("Dentist_tenazasa_New.png").at(parking).rotated(90).z(z))),
      tooth(*face.tooth(black.place).sprite), clicksWhenSet(black.place == clickingTooth),
      pulledTooth(tool.add(sprite(black.picture).at(betweenJaws).hidden())),
      cleanTooth(tool.add(sprite(face.tooth(black.place).healthyPicture).at(betweenJaws).hidden()))
{
}

void Pliers::pull(const Action& afterwards)
{
    wiggle(true, afterwards);
    tooth.run(sequence(delay(handOverSeconds), hide()));
    pulledTooth.run(sequence(delay(handOverSeconds), show()));
}

void Pliers::takeCleanTooth()
{
    pulledTooth.hide();
    cleanTooth.show();
}

void Pliers::setCleanTooth(const Action& afterwards)
{
    wiggle(clicksWhenSet, afterwards);
    tooth.setPicture(cleanTooth.picture());
    tooth.run(sequence(delay(handOverSeconds), show()));
    cleanTooth.run(sequence(delay(handOverSeconds), hide()));
}

void Pliers::wiggle(bool clicks, const Action& afterwards)
{
    tool.setPosition(tooth.position() + gripOffset);
    tool.setPicture("Dentist_tenazasc_New.png");
    const Action click = clicks ? sound("ClockSound.mp3") : delay(0);
    tool.run(sequence(rotateBy(0.2f, -2), click, rotateBy(0.2f, 2), afterwards));
}

} // namespace clinic
