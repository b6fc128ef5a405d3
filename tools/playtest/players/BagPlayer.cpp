#include "playtest/players/Players.h"

namespace clinic {

void playBag(Child& /*child*/)
{
    throw std::runtime_error("Kits_Screen has no player yet");
}

} // namespace clinic
