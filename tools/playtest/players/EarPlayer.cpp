#include "playtest/players/Players.h"

namespace clinic {

void playEar(Child& /*child*/)
{
    throw std::runtime_error("EarScreen has no player yet");
}

} // namespace clinic
