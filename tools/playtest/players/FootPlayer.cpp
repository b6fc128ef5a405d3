#include "playtest/players/Players.h"

namespace clinic {

void playFoot(Child& /*child*/)
{
    throw std::runtime_error("FootScreen has no player yet");
}

} // namespace clinic
