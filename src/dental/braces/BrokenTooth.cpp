/*
 * Chooses which tooth is broken on this visit and later makes it whole. Cut_Teeth_Call gives the
 * tooth its stump picture and hangs the missing chip on the pliers, and mend reverses both. The
 * choice walks through the table of breaks by a count kept in the settings.
 */
#include "dental/braces/BrokenTooth.h"

#include "engine/Stage.h"

namespace clinic {

namespace {

using enum Row;

constexpr auto turnKey = "Cut_Teeth";

struct Break {
    ToothPlace place;
    const char* stumpPicture;
    const char* chipPicture;
};

constexpr std::array breaks{
    Break{{Lower, 2}, "Dentist_canino_b_9_.png", "Dentist_rcanino_b_1_.png"},
    Break{{Upper, 2}, "Dentist_canino_a_8_.png", "Dentist_rcanino_a.png"},
    Break{{Lower, 6}, "Dentist_incisivo_a.png", "Dentist_rincisivo_a_2_.png"},
    Break{{Lower, 9}, "Dentist_canino_a_9_.png", "Dentist_rcanino_a_1_.png"},
    Break{{Lower, 7}, "Dentist_incisivo_a2_9_.png", "Dentist_rincisivo_a2_1_.png"},
    Break{{Upper, 7}, "Dentist_canino_b_8_.png", "Dentist_rcanino_b.png"},
    Break{{Lower, 4}, "Dentist_incisivo_b2_9_.png", "Dentist_rincisivo_b2_1_.png"},
    Break{{Upper, 4}, "Dentist_incisivo_a_9_.png", "Dentist_rincisivo_a_1_.png"},
    Break{{Lower, 3}, "Dentist_incisivo_b3_4_.png", "Dentist_rincisivo_b3.png"},
    Break{{Upper, 6}, "Dentist_incisivo_b2_8_.png", "Dentist_rincisivo_b2.png"},
};

/// A damaged count starts again from the first.
const Break& takeTurn()
{
    constexpr int turns = breaks.size();
    const int stored = stage().settings().integer(turnKey);
    const int turn = stored >= 0 && stored < turns ? stored : 0;
    // Stores the next turn at once. With ten breaks, a stored 9 uses the last and saves 0; a
    // stored 12 is out of range, so it uses the first and saves 1.
    stage().settings().setInteger(turnKey, (turn + 1) % turns);
    return breaks[turn];
}

} // namespace

BrokenTooth BrokenTooth::Cut_Teeth_Call(const DentalFace& face, Node& pliers)
{
    const auto& [place, stumpPicture, chipPicture] = takeTurn();
    const Tooth& tooth = face.tooth(place);
    tooth.sprite->setPicture(stumpPicture);
    tooth.sprite->setTag(DentalFace::badToothTag);
    // As a child of the pliers, the chip moves with them while they are dragged.
    return {tooth, pliers.add(clinic::sprite(chipPicture).at(47, 395).scaled(1.125f))};
}

void BrokenTooth::mend() const
{
    chip.hide();
    tooth.sprite->setPicture(tooth.healthyPicture);
}

} // namespace clinic
