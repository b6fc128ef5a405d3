/*
 * Builds the patient's open-mouthed face as children of one head sprite, and lets a scene change
 * its teeth and turn its eyes. The table of plans gives each tooth's place, pictures and tartar;
 * the kind of visit decides which teeth get tartar, a tag or a crooked stance. Teeth are added in
 * the table's order but stored by row and index, so that scenes can look them up. Later calls swap
 * pictures or show tartar that already exists, following values in the shared state.
 */
#include "dental/DentalFace.h"

#include "shell/Scene.h"
#include "shell/SharedState.h"

#include <algorithm>

namespace clinic {

namespace {

using enum Row;
using Visit = DentalFace::Visit;

constexpr auto facePicture = "New_Dentist_cabeza.png";
constexpr auto shadePicture = "Dentist_dust.png";

// Only teeth 2 to 8 of either row have a yellow picture; it is null for the others. Each plan
// names tartar, though hasTartar() may leave it out.
struct ToothPlan {
    ToothPlace place;
    Vec2 home;
    const char* picture;
    const char* yellowPicture;
    struct {
        const char* picture;
        Vec2 point;
        float scale = 1;
    } tartar;
};

/// In drawing order.
// clang-format off
constexpr std::array<ToothPlan, 22> toothPlans{{
    {{Lower, 0}, {542, 706}, "Dentist_molar_b_3_.png", nullptr,
     {"Dentist_sarro11.png", {533, 708}}},
    {{Lower, 1}, {540, 676}, "Dentist_premolar_b_1_.png", nullptr,
     {"Dentist_sarro2_1_.png", {546, 667}}},
    {{Lower, 2}, {510, 651}, "Dentist_canino_b_1_.png", "Dentist_canino_b_11_.png",
     {"Dentist_sarro2.png", {519, 682}}},
    {{Lower, 4}, {439, 618}, "Dentist_incisivo_b2_1_.png", "Dentist_incisivo_b3_5_.png",
     {"Dentist_sarro3_1_.png", {443, 617}}},
    {{Lower, 5}, {396, 609}, "Dentist_incisivo_b_8_.png", "Dentist_incisivo_b_12_.png",
     {"Dentist_sarro6_1_.png", {395, 603}}},
    {{Lower, 6}, {352, 607}, "Dentist_incisivo_a_8_.png", "Dentist_incisivo_a_11_.png",
     {"Dentist_sarro9_1_.png", {351, 594}}},
    {{Lower, 11}, {207, 721}, "Dentist_molar_a_3_.png", nullptr,
     {"Dentist_sarro11.png", {198, 725}}},
    {{Lower, 10}, {206, 691}, "Dentist_premolar_a_1_.png", nullptr,
     {"Dentist_sarro12.png", {205, 689}}},
    {{Lower, 9}, {234, 656}, "Dentist_canino_a_7_.png", nullptr,
     {"Dentist_sarro2.png", {245, 684}}},
    {{Lower, 8}, {269, 635}, "Dentist_incisivo_a3_3_.png", "Dentist_incisivo_a2_11_.png",
     {"Dentist_sarro3_1_.png", {272, 628}}},
    {{Lower, 7}, {308, 617}, "Dentist_incisivo_a2_7_.png", "Dentist_incisivo_a3_5_.png",
     {"Dentist_sarro8_1_.png", {309, 604}, 0.9f}},
    {{Lower, 3}, {477, 635}, "Dentist_incisivo_b3.png", "Dentist_incisivo_b3_5_.png",
     {"Dentist_sarro5_1_.png", {354, 603}}},
    {{Upper, 0}, {205, 799}, "Dentist_molar_a.png", nullptr,
     {"Dentist_sarro4.png", {197, 805}}},
    {{Upper, 1}, {224, 821}, "Dentist_premolar_a.png", nullptr,
     {"Dentist_sarro5.png", {224, 812}}},
    {{Upper, 2}, {252, 835}, "Dentist_canino_a.png", "Dentist_canino_a_10_.png",
     {"Dentist_sarro2.png", {258, 863}}},
    {{Upper, 3}, {292, 854}, "Dentist_incisivo_a2_6_.png", "Dentist_incisivo_a2_10_.png",
     {"Dentist_sarro10.png", {287, 848}}},
    {{Upper, 4}, {347, 864}, "Dentist_incisivo_a_7_.png", "Dentist_incisivo_a_10_.png",
     {"Dentist_sarro6.png", {347, 869}}},
    {{Upper, 5}, {415, 861}, "Dentist_incisivo_b_7_.png", "Dentist_incisivo_b_5_.png",
     {"Dentist_sarro6.png", {414, 866}}},
    {{Upper, 9}, {548, 786}, "Dentist_molar_b_2_.png", nullptr,
     {"Dentist_sarro9.png", {558, 788}}},
    {{Upper, 8}, {539, 811}, "Dentist_premolar_b.png", "Dentist_premolar_b_4_.png",
     {"Dentist_sarro9.png", {546, 820}}},
    {{Upper, 7}, {509, 822}, "Dentist_canino_b_6_.png", "Dentist_canino_b_10_.png",
     {"Dentist_sarro8.png", {514, 833}}},
    {{Upper, 6}, {470, 844}, "Dentist_incisivo_b2.png", "Dentist_incisivo_b2_10_.png",
     {"Dentist_sarro7.png", {469, 852}, 0.9f}},
}};
// clang-format on

constexpr Vec2 leftPupilRest{255, 941};
constexpr Vec2 rightPupilRest{490, 941};
constexpr float pupilScale = 1.15f;

/// From looking down and to the left, the pupils take one step for each of these lines that the finger has crossed.
constexpr std::array gazeColumns{220, 240, 260, 280, 300, 320, 340, 380, 400, 420, 440, 460, 480, 500, 520, 540};
// Both lists must stay in ascending order, because gazeShift() searches them by halves.
constexpr std::array gazeRows{666, 686, 706, 726, 766, 786,  806,  826,  846,  866,
                              905, 925, 945, 965, 985, 1005, 1025, 1045, 1065, 1085};
// With 16 columns and 20 rows of 3 units each, the left pupil ranges from here to (282, 971). Its
// resting point is 7 columns and 10 rows up, which a finger at (340, 866) gives.
constexpr Vec2 lowestGaze{234, 911};
constexpr float gazeStep = 3;
/// The eyes do not follow a finger sideways once it has left the face.
constexpr int faceWidth = 715;

float gazeShift(std::span<const int> lines, int finger)
{
    // Counts the lines at or below the finger, so one exactly on a line has crossed it: x = 300
    // has passed five columns and gives 15.
    return gazeStep * static_cast<float>(std::ranges::upper_bound(lines, finger) - lines.begin());
}

bool hasTartar(ToothPlace place, Visit visit)
{
    // Teeth from index 2 on have tartar on every visit. The two at the back of each row have it
    // for the dentist, only in the lower row for braces, and not at all for brushing.
    return place.index >= 2 || visit == Visit::Dentist || (visit == Visit::Braces && place.row == Lower);
}

void makeCrooked(Sprite& tooth, Row row, Visit visit)
{
    tooth.setRotation(25);
    tooth.setScale(row == Lower ? 1.125f : 0.9f);
    // The upper tooth moves on both visits that come here. The lower one moves only for braces,
    // and at the dentist's turns where it stands.
    if (row == Upper)
        tooth.setPosition({418, 849});
    else if (visit == Visit::Braces)
        tooth.setPosition({397, 619});
}

Tooth addTooth(Node& head, const ToothPlan& plan, Visit visit)
{
    auto& tooth = head.add(sprite(plan.picture).at(plan.home));
    if (visit != Visit::Dentist)
        tooth.setTag(DentalFace::soundToothTag);
    if (visit != Visit::Brushing && plan.place.index == DentalFace::crookedIndex)
        makeCrooked(tooth, plan.place.row, visit);

    Sprite* tartar = nullptr;
    if (hasTartar(plan.place, visit))
        tartar = &head.add(sprite(plan.tartar.picture).at(plan.tartar.point).scaled(plan.tartar.scale).hidden());
    // The home is the plan's straight position even if the tooth has just been made crooked, so a
    // scene can still find where it belongs.
    return {&tooth, tartar, plan.home, plan.picture, plan.yellowPicture};
}

} // namespace

// The head must be the first member declared, since each later initialiser adds a child to it.
DentalFace::DentalFace(Scene& scene, Visit visit)
    : head(scene.add(scene.placed(facePicture, {515, 400}, 0.89f).opacity(0))),
      leftEyeWhite(head.add(sprite("White_lefteye.png").at(367, 938).z(onFaceZ))),
      rightEyeWhite(head.add(sprite("White_righteye.png").at(369, 935).z(onFaceZ))),
      leftPupil(head.add(sprite("Eye_Left.png").at(leftPupilRest).scaled(pupilScale).z(onFaceZ))),
      rightPupil(head.add(sprite("Eye_Right.png").at(rightPupilRest).scaled(pupilScale).z(onFaceZ))),
      portrait(head.add(sprite(facePicture).at(361, 640).z(onFaceZ))),
      upperShade(head.add(sprite(shadePicture).at(393, 808).flippedY().z(onFaceZ))),
      lowerShade(head.add(sprite(shadePicture).at(386, 660).z(onFaceZ))), teeth(addMouth(head, visit))
{
    const Vec2 tablePoint{visit == Visit::Braces ? 361 : 360, 180};
    const Vec2 tableScale{visit == Visit::Brushing ? 1.125f : 1.12f, 1};
    head.add(sprite("Table.png").at(tablePoint).scaled(tableScale).z(onTableZ));
}

DentalFace::Teeth DentalFace::addMouth(Node& head, Visit visit)
{
    head.add(sprite("New_Dentist_boca.png").at(373, 721));
    head.add(sprite("New_Dentist_lengua.png").at(364, 670)).run(forever(scaleTo(3, {1, 0.8f}), scaleTo(2.5f, 1)));

    Teeth teeth;
    for (const auto& plan : toothPlans) {
        // The lower row fills slots 0 to 11 and the upper row 12 to 21, whatever the drawing
        // order. Upper tooth 3 lands in slot 15 and is named "16", as names count from 1.
        const std::size_t slot = (plan.place.row == Lower ? 0 : lowerTeeth) + plan.place.index;
        teeth[slot] = addTooth(head, plan, visit);
        teeth[slot].sprite->setName(std::to_string(slot + 1));
    }
    return teeth;
}

std::span<const Tooth> DentalFace::row(Row row) const
{
    // The span looks into this face's own array, so it must not outlive the face.
    const std::span<const Tooth> all = teeth;
    return row == Lower ? all.first(lowerTeeth) : all.subspan(lowerTeeth);
}

const Tooth* DentalFace::named(Row row, int value) const
{
    // Values count from 1 and indices from 0, so 3 to 9 name teeth 2 to 8; any other value names
    // none. Each tooth in that range has both a yellow picture and tartar on every visit, which is
    // why the callers use them without a null check. Widening the range would break that.
    return value >= 3 && value <= 9 ? &tooth({row, value - 1}) : nullptr;
}

void DentalFace::showTeethState()
{
    for (const Tooth* yellow : {named(Lower, Yellow_Index_1), named(Upper, Yellow_Index_2)})
        if (yellow)
            yellow->sprite->setPicture(yellow->yellowPicture);
    // The tartar was added hidden along with its tooth, and only becomes visible here. One tooth
    // may be both yellow and crusted, as the values are separate.
    for (const Tooth* crusted : {named(Lower, Dust_Index_1), named(Upper, Dust_Index_2)})
        if (crusted)
            crusted->tartar->show();
}

void DentalFace::whitenYellowTeeth()
{
    // Reads the shared values afresh, so they must still name the same teeth as when
    // showTeethState() ran. Tartar is left as it is.
    for (const Tooth* yellow : {named(Lower, Yellow_Index_1), named(Upper, Yellow_Index_2)})
        if (yellow)
            yellow->sprite->setPicture(yellow->healthyPicture);
}

void DentalFace::lookAt(Vec2 point)
{
    const glm::ivec2 finger = point;
    // Starting from the present position keeps the last sideways gaze when the finger is off the
    // face, while the height still follows it.
    Vec2 left = leftPupil.position();
    if (finger.x >= 0 && finger.x < faceWidth)
        left.x = lowestGaze.x + gazeShift(gazeColumns, finger.x);
    left.y = lowestGaze.y + gazeShift(gazeRows, finger.y);
    leftPupil.setPosition(left);
    // Both pupils keep their resting distance of 235 across: a left one at x = 249 puts the right
    // one at 484.
    rightPupil.setPosition(left + rightPupilRest - leftPupilRest);
}

void DentalFace::lookAhead()
{
    leftPupil.setPosition(leftPupilRest);
    rightPupil.setPosition(rightPupilRest);
}

} // namespace clinic
