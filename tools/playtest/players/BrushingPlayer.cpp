#include "playtest/players/Players.h"

namespace clinic {

void playBrushing(Child& /*child*/)
{
    throw std::runtime_error("ToothBrush_Screen has no player yet");
}

} // namespace clinic
