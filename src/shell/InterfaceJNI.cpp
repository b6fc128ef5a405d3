/*
 * Hands a request's name on to whichever host was set last.
 */
#include "shell/InterfaceJNI.h"

namespace clinic {

Host* InterfaceJNI::connected = nullptr;

void InterfaceJNI::request(const char* method)
{
    if (connected)
        connected->call(method);
}

} // namespace clinic
