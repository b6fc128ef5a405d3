/*
 * Slides a badge between two points at the same height and sets the picture on it. slideIn changes
 * the picture at once, even when the slide itself has to wait.
 */
#include "dental/dentist/InstructionPanel.h"

namespace clinic {

namespace {

constexpr Vec2 inSight{600, 1180};
constexpr Vec2 outOfSight{960, 1180};

} // namespace

InstructionPanel::InstructionPanel(Node& head, int z)
    : panel(head.add(sprite("New_Alert_BG.png").at(950, 1180).scaled(0.77f).z(z))),
      picture(panel.add(sprite("New_Alert_Injection.png").at(149, 173)))
{
}

void InstructionPanel::slideIn(const std::string& instruction, float wait)
{
    picture.setPicture(instruction);
    panel.run(sequence(delay(wait), moveTo(0.7f, inSight)));
}

void InstructionPanel::slideOut(float wait)
{
    panel.run(sequence(delay(wait), moveTo(0.7f, outOfSight)));
}

void InstructionPanel::changeTo(const std::string& instruction)
{
    panel.run(sequence(moveTo(0.65f, outOfSight), delay(0.01f), moveTo(0.65f, inSight)));
    // The swap at 0.66 s falls when the badge, out of sight since 0.65 s, is about to return.
    picture.run(sequence(delay(0.66f), animate({instruction}, 0.01f)));
}

} // namespace clinic
