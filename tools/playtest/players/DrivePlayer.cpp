#include "playtest/players/Players.h"

namespace clinic {

void playDrive(Child& /*child*/)
{
    throw std::runtime_error("AmbulanceRacing has no player yet");
}

} // namespace clinic
