#include "playtest/players/Players.h"

namespace clinic {

void playInstrumentChoice(Child& /*child*/)
{
    throw std::runtime_error("Music_Intrument_LevelScreen has no player yet");
}

} // namespace clinic
