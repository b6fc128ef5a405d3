#include "playtest/players/Players.h"

namespace clinic {

void playToyRoom(Child& /*child*/)
{
    throw std::runtime_error("LastScreen has no player yet");
}

} // namespace clinic
