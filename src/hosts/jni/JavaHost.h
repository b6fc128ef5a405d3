#pragma once

#include "shell/InterfaceJNI.h"

#include <jni.h>

namespace clinic {

/// Carries out each request by calling the static method of that name on the app's activity class.
class JavaHost : public Host {
public:
    static constexpr jint version = JNI_VERSION_1_6;

    /// The class path has slashes, as in "com/example/GameActivity".
    JavaHost(JavaVM& machine, const char* activityClass) : machine(machine), activityClass(activityClass) {}

    /// From any thread. One that had to be attached is detached again.
    void call(const char* method) override;

private:
    void callOn(JNIEnv& java, const char* method) const;

    JavaVM& machine;
    const char* activityClass;
};

} // namespace clinic
