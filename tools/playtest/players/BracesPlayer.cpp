/*
 * Plays one turn of the braces scene, with the scene's current step choosing the move. Steps that
 * take a tool tap it once the hint hand shows, steps that use one drag from the table to a tooth,
 * and the rest are watched. An open alert is answered before anything else and uses up the turn.
 */
#include "dental/PlayScreen_Extra_Tools.h"
#include "playtest/players/Players.h"

namespace clinic {

namespace {

using Step = PlayScreen_Extra_Tools::Step;

// The finger stops short of the tooth by this offset: for a tooth at (300, 400) it goes to (300,
// 215), which puts the tip on the tooth. The braces use no offset.
constexpr Vec2 pliersTipFromFinger{0, 185};

void takeWhenShown(Child& child, std::string_view picture)
{
    // Without the hand the turn ends with no tap, and a later call tries again.
    if (const Sprite* tool = child.sees(picture); tool && child.sees("Hand1.png"))
        child.tap(*tool);
}

/// A taken tool comes to the finger wherever it was left, so every drag may start on the table.
void dragTo(Child& child, const Sprite& tooth, Vec2 tipFromFinger = {0, 0})
{
    child.drag(windowPointBeside(tooth, {360, 285}), windowPointBeside(tooth, tooth.position() - tipFromFinger));
}

} // namespace

void playBraces(Child& child)
{
    // The cast is to a reference, so calling this on another scene throws std::bad_cast.
    const auto& scene = dynamic_cast<const PlayScreen_Extra_Tools&>(child.scene());
    child.wait(0.5f);
    if (const Sprite* stay = child.sees("Quillmore_Alert_no_btn.png"))
        return child.tap(*stay);

    switch (scene.currentStep()) {
    case Step::TakePliers:
        return takeWhenShown(child, "Dentist_pinzas_New.png");
    case Step::MendTooth:
        return dragTo(child, scene.toothToMend(), pliersTipFromFinger);
    case Step::TakeLowerBrace:
        return takeWhenShown(child, "Dentist_abajo_New.png");
    case Step::FitLowerBrace:
        return dragTo(child, *scene.patient().tooth({Row::Lower, DentalFace::crookedIndex}).sprite);
    case Step::TakeUpperBrace:
        return takeWhenShown(child, "Dentist_arriba_New.png");
    case Step::FitUpperBrace:
        return dragTo(child, *scene.patient().tooth({Row::Upper, DentalFace::crookedIndex}).sprite);
    default:
        child.admire();
        return child.wait(2.5f);
    }
}

} // namespace clinic
