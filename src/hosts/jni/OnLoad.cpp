/*
 * Installs a static host, whose address must stay valid after this call, and then starts the app.
 */
#include "hosts/jni/JavaHost.h"
#include "shell/App.h"

#include <optional>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    using namespace clinic;
    static std::optional<JavaHost> host;
    InterfaceJNI::setHost(&host.emplace(*vm, CLINIC_ACTIVITY_CLASS));
    App::startUp();
    return JavaHost::version;
}
