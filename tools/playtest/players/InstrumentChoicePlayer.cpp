/*
 * Opens one instrument per call, from icon 1 to icon 7 by a count kept in the child's memory, and
 * then taps the back button.
 */
#include "playtest/players/Players.h"

namespace clinic {

namespace {
constexpr int iconCount = 7;
constexpr float popInSeconds = 1.25f;
} // namespace

void playInstrumentChoice(Child& child)
{
    child.wait(popInSeconds);
    int& opened = child.memory["instruments opened"];
    if (opened < iconCount)
        child.tap(child.find("Level_Screen_icon" + std::to_string(++opened) + ".png"));
    else
        child.tap(child.find("Level_Screen_back_btn.png"));
}

} // namespace clinic
