#include "playtest/players/Players.h"

namespace clinic {

void playInstrument(Child& /*child*/)
{
    throw std::runtime_error("Music_Intrument has no player yet");
}

} // namespace clinic
