#include "playtest/Commands.h"

namespace clinic {

void runBench(GameOptions /*options*/, std::ostream& /*figures*/)
{
    throw std::runtime_error("there is no benchmark yet");
}

} // namespace clinic
