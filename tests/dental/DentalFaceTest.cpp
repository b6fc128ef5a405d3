/*
 * Checks the face shared by the dental scenes without playing any of them: where the pupils look,
 * how the teeth differ between visits, and how the stored tooth numbers become stains and tartar.
 * Each face is built directly in an empty scene, so no game step or animation alters what is
 * compared. The stored numbers are shared variables, so they have to be set before showTeethState
 * reads them.
 */
#include "dental/DentalFace.h"

#include "shell/SharedState.h"
#include "support/Playing.h"

namespace clinic {
namespace {

using Visit = DentalFace::Visit;

struct EmptyRoom : Scene {
    EmptyRoom() : Scene("EmptyRoom") {}
};

struct Face : testing::Test {
    Game game;
    EmptyRoom room;
};

TEST_F(Face, PupilsFollowTheFingerInStepsAndOnlyUpAndDownBeyondTheFace)
{
    struct Case {
        Vec2 finger, leftPupil;
    };
    // The pupils shift in multiples of 3 from (255, 911), and the cases sit on both sides of the
    // borders. At x 714.9 the left pupil is at 282, but at 715 it is back at 255 while its height
    // still rises from 968 to 971.
    constexpr std::array cases{
        Case{{-30, 100}, {255, 911}},  Case{{-0.5f, 665.9f}, {234, 911}}, Case{{220, 666}, {237, 914}},
        Case{{379, 765}, {255, 923}},  Case{{380, 904}, {258, 941}},      Case{{714.9f, 1084.9f}, {282, 968}},
        Case{{715, 1085}, {255, 971}},
    };
    DentalFace face(room, Visit::Dentist);
    for (const auto& [finger, leftPupil] : cases) {
        // One face serves all the cases, so the pupils are reset first and no case starts from the
        // last one's gaze.
        face.lookAhead();
        face.lookAt(finger);
        EXPECT_EQ(face.leftPupil.position(), leftPupil) << finger;
        EXPECT_EQ(face.rightPupil.position(), leftPupil + Vec2(235, 0)) << finger;
    }
}

TEST_F(Face, EachSceneHasItsOwnTartarAndCrookedTeeth)
{
    struct Case {
        Visit visit;
        int overlays;
        Vec2 lower, upper;
        float rotation;
    };
    constexpr std::array cases{Case{Visit::Dentist, 22, {396, 609}, {418, 849}, 25},
                               Case{Visit::Braces, 20, {397, 619}, {418, 849}, 25},
                               Case{Visit::Brushing, 18, {396, 609}, {415, 861}, 0}};
    for (const auto& expected : cases) {
        const DentalFace face(room, expected.visit);
        const auto overlaysOf = [&](Row row) {
            // A tooth without an overlay has a null tartar, so this counts the teeth that own one,
            // whether or not it is showing.
            return std::ranges::count_if(face.row(row), [](const Tooth& tooth) { return tooth.tartar; });
        };
        EXPECT_EQ(overlaysOf(Row::Lower) + overlaysOf(Row::Upper), expected.overlays);
        EXPECT_EQ(face.tooth({Row::Lower, 5}).sprite->position(), expected.lower);
        EXPECT_EQ(face.tooth({Row::Upper, 5}).sprite->position(), expected.upper);
        EXPECT_EQ(face.tooth({Row::Upper, 5}).sprite->rotation(), expected.rotation);
    }
}

TEST_F(Face, TeethStateNamesAToothOnlyFromThreeToNine)
{
    // Numbers count from one and rows from zero: 9 stains the lower tooth of index 8 and 4 shows
    // tartar on index 3. The upper row gets 10 and 2, which lie just outside the range on either
    // side, and must stay clean.
    Yellow_Index_1 = 9;
    Yellow_Index_2 = 10;
    Dust_Index_1 = 4;
    Dust_Index_2 = 2;
    DentalFace face(room, Visit::Dentist);
    face.showTeethState();

    EXPECT_EQ(face.tooth({Row::Lower, 8}).sprite->picture(), "Dentist_incisivo_a2_11_.png");
    const Sprite& strayTartar = *face.tooth({Row::Lower, 3}).tartar;
    EXPECT_TRUE(strayTartar.visible());
    EXPECT_EQ(strayTartar.position(), Vec2(354, 603));
    for (const Tooth& tooth : face.row(Row::Upper)) {
        EXPECT_EQ(tooth.sprite->picture(), tooth.healthyPicture);
        // The overlay is used without a null check, which relies on every upper tooth having one
        // in the Dentist visit.
        EXPECT_FALSE(tooth.tartar->visible());
    }
}

} // namespace
} // namespace clinic
