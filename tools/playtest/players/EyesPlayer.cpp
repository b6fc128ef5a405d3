#include "playtest/players/Players.h"

namespace clinic {

void playEyes(Child& /*child*/)
{
    throw std::runtime_error("EyeCheckUpScreen has no player yet");
}

} // namespace clinic
