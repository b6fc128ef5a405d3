/*
 * Picks one tooth to blacken and dirties the rest of the face to match. An entry is drawn from the
 * table, its four stain and tartar numbers are copied into shared variables, the face shows them,
 * and the tooth is blackened. The cavities must be laid out before choose is called, since their
 * indices rule entries out.
 */
#include "dental/dentist/BlackTooth.h"

#include "dental/dentist/Cavities.h"
#include "engine/Stage.h"
#include "shell/SharedState.h"

namespace clinic {

namespace {

using enum Row;

/// The two crooked teeth are never black, and the yellow teeth are never the black one.
constexpr std::array<BlackTooth, 20> blackTeeth{{
    {{Lower, 0}, "Dentist_molar_a_11_.png", 3, 4, 5, 6},     {{Lower, 1}, "Dentist_preomolar_b_1_.png", 4, 3, 6, 5},
    {{Lower, 2}, "Dentist_canino_b_13_.png", 5, 4, 4, 3},    {{Lower, 3}, "Dentist_incisivo_b3_6_.png", 6, 7, 7, 6},
    {{Lower, 4}, "Dentist_incisivo_b2_13_.png", 3, 4, 4, 3}, {{Lower, 6}, "Dentist_incisivo_a_13_.png", 6, 7, 5, 5},
    {{Lower, 7}, "Dentist_incisivo_a2_13_.png", 6, 6, 9, 7}, {{Lower, 8}, "Dentist_incisivo_a2_13_.png", 6, 5, 8, 8},
    {{Lower, 9}, "Dentist_canino_a_13_.png", 3, 3, 6, 5},    {{Lower, 10}, "Dentist_premolar_a_11_.png", 3, 3, 8, 7},
    {{Lower, 11}, "Dentist_molar_a_11_.png", 4, 4, 7, 8},    {{Upper, 0}, "Dentist_molar_a_10_.png", 3, 4, 4, 3},
    {{Upper, 1}, "Dentist_premolar_a_10_.png", 5, 5, 3, 3},  {{Upper, 2}, "Dentist_canino_a_12_.png", 5, 6, 6, 5},
    {{Upper, 3}, "Dentist_incisivo_a2_12_.png", 6, 5, 7, 7}, {{Upper, 4}, "Dentist_incisivo_a_12_.png", 3, 4, 6, 8},
    {{Upper, 6}, "Dentist_incisivo_b2_12_.png", 6, 5, 8, 6}, {{Upper, 7}, "Dentist_canino_b_12_.png", 4, 4, 3, 5},
    {{Upper, 8}, "Dentist_premolar_b_9_.png", 8, 3, 5, 5},   {{Upper, 9}, "Dentist_molar_b_10_.png", 4, 6, 7, 8},
}};

} // namespace

const BlackTooth& BlackTooth::choose(const Cavities& cavities)
{
    int number = 0;
    // An entry's position counts here, not its tooth: a cavity index of 5 rules out entry 5, which
    // is lower tooth 6. At most five of the twenty are ruled out, so a free entry is always left
    // to find.
    do
        number = stage().random().below(blackTeeth.size());
    while (cavities.onToothIndex(number));
    return blackTeeth[number];
}

void BlackTooth::afflict(DentalFace& face) const
{
    Yellow_Index_1 = lowerYellow;
    Yellow_Index_2 = upperYellow;
    Dust_Index_1 = lowerTartar;
    Dust_Index_2 = upperTartar;
    face.showTeethState();

    // Comes after showTeethState, so that the black picture is put on last.
    Sprite& tooth = *face.tooth(place).sprite;
    tooth.setPicture(picture);
    tooth.setTag(DentalFace::badToothTag);
}

} // namespace clinic
