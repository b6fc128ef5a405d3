#pragma once

#include "rooms/TreatmentRoom.h"
#include "rooms/ear/Germ.h"

namespace clinic {

/// The patient with her big ear, all that ails it, and the unseen boxes that tell when a tool has reached it.
class Ear {
public:
    explicit Ear(TreatmentRoom& room);

    /// Lays the tool tip at an offset from the finger, in the face's space, and tells whether it meets the zone.
    bool reach(Vec2 finger, Vec2 tipOffset);
    void narrowZoneToOpening();

    bool isWashed() const { return !upperDirt.visible() && !lowerDirt.visible(); }

    Sprite& patient;
    /// Never seen: it only places and scales its children.
    Sprite& face;
    Sprite& bigEar = face.add(sprite("Ear_Screen_big_ear_left.png").at(312, 385).scaled(1.15f).tagged(armedTag));
    Sprite& zone = face.add(TreatmentRoom::unseenBox().at(309, 390).rotated(20).scaled({4, 6}));

    Sprite& redPatch = bigEar.add(sprite("Ear_Screen_redish.png").at(149, 236));
    Sprite& jointLine = bigEar.add(sprite("Ear_Screen_JointLine_Samll.png").at(45, 253).scaled(0.9f).flippedX());
    Sprite& germA = bigEar.add(greenGerm.at(68, 363));
    Sprite& germB = bigEar.add(purpleGerm.at(134, 254).scaled(0.85f));
    Sprite& darkPatch = bigEar.add(sprite("Ear_Screen_dirt_3_1.png").at(141, 238).scaled(1.05f).opacity(120));
    Sprite& upperDirt = bigEar.add(sprite("Ear_Screen_dirt_2.png").at(188, 407).flippedX().tagged(armedTag));
    Sprite& lowerDirt =
        bigEar.add(sprite("Ear_Screen_dirt_1.png").at(218, 158).rotated(-60).scaled(0.7f).flippedX().tagged(armedTag));

private:
    Sprite& toolTip = face.add(TreatmentRoom::unseenBox());
};

} // namespace clinic
