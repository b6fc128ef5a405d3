#include "playtest/players/Players.h"

namespace clinic {

void playColouring(Child& /*child*/)
{
    throw std::runtime_error("Self_Drawing_Class has no player yet");
}

} // namespace clinic
