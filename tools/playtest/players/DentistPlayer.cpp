#include "playtest/players/Players.h"

namespace clinic {

void playDentist(Child& /*child*/)
{
    throw std::runtime_error("PlayScreen_Dentist has no player yet");
}

} // namespace clinic
