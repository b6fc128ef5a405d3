/*
 * Builds the foot as one parent sprite with the hurts, bandages, cream and rings as its children,
 * from one table of hurts for each tool. The groups share one pool of rings: showRings() moves
 * them onto the group about to be treated, and reached() tests them against the unseen tip that
 * placeTip() has set. A ring's visibility tells whether its mark can be reached, a sprite's
 * whether the hurt is still there.
 */
#include "rooms/foot/Foot.h"

#include "rooms/TreatmentRoom.h"

#include <algorithm>
#include <array>

namespace clinic {

namespace {

using Hurt = Foot::Hurt;

constexpr std::array forIce{
    Hurt{"FootCareScreen_sujan_ice_1.png", {222, 619}, {277, 983}},
    Hurt{"FootCareScreen_sujan_ice_2.png", {87, 567}, {140, 922}},
    Hurt{"FootCareScreen_sujan_ice_3.png", {21, 487}, {75, 845}},
};
// The order matters: the syringe's resting spots are looked up by the index of the wound.
constexpr std::array forSyringe{
    Hurt{"FootCareScreen_Injection_injury_1.png", {154, 457}, {205, 805}},
    Hurt{"FootCareScreen_Injection_injury_2.png", {260, 320}, {315, 660}},
    Hurt{"FootCareScreen_Injection_injury_3.png", {125, 195}, {181, 546}},
};
constexpr std::array forSpray{
    Hurt{"FootCareScreen_Sujan_1.png", {93, 387}, {161, 830}},
    Hurt{"FootCareScreen_Sujan_2.png", {230, 460}, {290, 795}},
    Hurt{"FootCareScreen_Sujan_3.png", {206, 171}, {220, 467}},
};
constexpr std::array forCotton{
    Hurt{"FootCareScreen_cotton_injury_1.png", {105, 473}, {161, 830}},
    Hurt{.picture = "FootCareScreen_cotton_injury_2.png", .at{280, 380}, .sparklesAt{328, 732}, .rotation = -15},
    Hurt{"FootCareScreen_cotton_injury_3.png", {180, 111}, {220, 467}},
};
// The index picks the bandage: the first hurt gets upperBandage, the second lowerBandage.
constexpr std::array forBandages{
    Hurt{.picture = "FootCareScreen_Banduge_injury_1.png", .at{240, 438}, .sparklesAt{295, 795}, .opacity = 200},
    Hurt{.picture = "FootCareScreen_Banduge_injury_2.png", .at{148, 256}, .sparklesAt{205, 612}, .opacity = 200},
};
constexpr std::array forCream{
    Hurt{"FootCareScreen_hill.png", {259, 79}, {288, 454}},
};
constexpr std::array forTissue{
    Hurt{"FootCareScreen_Dust_1.png", {245, 88}, {295, 432}},
    Hurt{"FootCareScreen_Dust_2.png", {260, 475}, {315, 825}},
    Hurt{"FootCareScreen_Dust_3.png", {75, 380}, {120, 725}},
    Hurt{"FootCareScreen_Dust_4.png", {290, 195}, {345, 538}},
};
// No sparkle points, because a pulled splinter is hidden without a sparkle.
constexpr std::array forTweezers{
    Hurt{"FootCareScreen_Wooden_1.png", {55, 494}},
    Hurt{"FootCareScreen_Wooden_2.png", {161, 535}},
    Hurt{"FootCareScreen_Wooden_3.png", {249, 568}},
};

constexpr Vec2 creamSpot{239, 108};
// Has to cover the largest group, which is the dust with four marks; for an eleventh mark
// rings.at() would throw.
constexpr int ringCount = 10;

std::vector<Sprite*> addRings(Sprite& sole)
{
    std::vector<Sprite*> rings(ringCount);
    std::ranges::generate(rings, [&] { return &TreatmentRoom::addTargetRing(sole); });
    return rings;
}

} // namespace

// Members are built in the order the class declares them, and addMarks() uses both `sole` and
// `rings`, so those two must stay declared ahead of the groups.
Foot::Foot(TreatmentRoom& room)
    : sole(room.add(room.compressed("FootCareScreen_foot.png", {252, 693}))),
      creamDrop(sole.add(sprite("FootCareScreen_cream_drop.png").at(creamSpot).scaled(0).z(100))),
      creamLayer(sole.add(sprite("FootCareScreen_cream.png").at(creamSpot).opacity(0).z(100))), rings(addRings(sole)),
      iceSwellings(addMarks(forIce)), injectionWounds(addMarks(forSyringe)), spraySwellings(addMarks(forSpray)),
      cottonWounds(addMarks(forCotton)), bandageWounds(addMarks(forBandages)),
      lowerBandage(sole.add(sprite("FootCareScreen_banguge.png").at(154, 251).hidden())),
      upperBandage(sole.add(sprite("FootCareScreen_banguge.png").at(230, 433).rotated(-65).hidden())),
      heel(addMarks(forCream)), dust(addMarks(forTissue)), splinters(addMarks(forTweezers)),
      trayZone(sole.add(TreatmentRoom::unseenBox().rotated(20).scaled(2))),
      tip(sole.add(TreatmentRoom::unseenBox().z(2000)))
{
}

Foot::Marks Foot::addMarks(std::span<const Hurt> hurts)
{
    Marks marks;
    for (const Hurt& hurt : hurts) {
        auto& mark = sole.add(sprite(hurt.picture).at(hurt.at).rotated(hurt.rotation).opacity(hurt.opacity));
        // Mark k of a group gets ring k, whatever the group, so the rings can serve one group at a
        // time.
        marks.push_back({mark, *rings.at(marks.size()), marks.size(), hurt.sparklesAt});
    }
    return marks;
}

// Shows the rings of treated marks too, so it belongs at the start of a group's treatment.
void Foot::showRings(const Marks& marks)
{
    for (const Mark& mark : marks) {
        mark.ring.setPosition(mark.sprite.position());
        mark.ring.show();
    }
}

bool Foot::allTreated(const Marks& marks)
{
    return std::ranges::none_of(marks, [](const Mark& mark) { return mark.sprite.visible(); });
}

// Marks are tried in table order. Pass the group last given to showRings(), since the rings lie
// where that call put them.
const Foot::Mark* Foot::reached(const Marks& marks) const
{
    for (const Mark& mark : marks)
        if (mark.ring.visible() && mark.ring.meets(tip))
            return &mark;
    return nullptr;
}

} // namespace clinic
