#include "playtest/players/Players.h"

namespace clinic {

void playXRay(Child& /*child*/)
{
    throw std::runtime_error("X_Ray_Screen has no player yet");
}

} // namespace clinic
