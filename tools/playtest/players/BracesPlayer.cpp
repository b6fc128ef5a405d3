#include "playtest/players/Players.h"

namespace clinic {

void playBraces(Child& /*child*/)
{
    throw std::runtime_error("PlayScreen_Extra_Tools has no player yet");
}

} // namespace clinic
