#include "playtest/players/Players.h"

namespace clinic {

void playExamination(Child& /*child*/)
{
    throw std::runtime_error("PlayScreen has no player yet");
}

} // namespace clinic
