/*
 * Sets up the patient and keeps the two germs moving, and tests whether a tool's tip has reached
 * the ear by laying one invisible box against another.
 */
#include "rooms/ear/Ear.h"

namespace clinic {

Ear::Ear(TreatmentRoom& room)
    : patient(room.add(room.compressed("Ear_Screen_Character.png", {335, 490}))),
      face(room.add(room.compressed("Ear_Screen_girl_face.png", {408, 657}, 0.8f).opacity(0)))
{
    bigEar.add(sprite("Ear_Screen_big_ear_left_UppertPart.png").at(149, 236));

    germA.run(forever(greenGerm.makeFaces(), delay(0.25f)));
    germA.run(forever(repeat(2, sequence(rotateBy(0.35f, 15), rotateBy(0.35f, -15))), delay(0.65f)));
    // The three loops differ in length, here 2.35 seconds against 2.05 for the turning, so the
    // germ's movements keep shifting against each other.
    germA.run(forever(moveTo(0.5f, {93, 348}), moveTo(0.65f, {68, 348}), moveTo(0.35f, {68, 363}), delay(0.85f)));

    germB.run(forever(purpleGerm.makeFaces(), delay(0.45f)));
    germB.run(forever(repeat(2, sequence(rotateBy(0.35f, -25), rotateBy(0.55f, 25))), delay(1)));
    germB.run(forever(moveTo(0.7f, {114, 194}), moveTo(0.45f, {119, 254}), moveTo(0.35f, {134, 254}), delay(1)));
}

bool Ear::reach(Vec2 finger, Vec2 tipOffset)
{
    toolTip.setPosition(face.fromWindow(finger) + tipOffset);
    return zone.meets(toolTip);
}

// Makes reach() stricter by shrinking the zone from a scale of {4, 6} to 2.
void Ear::narrowZoneToOpening()
{
    zone.setPosition({228, 297});
    zone.setScale(2);
}

} // namespace clinic
