#include "hosts/jni/JavaHost.h"

namespace clinic {

namespace {

/// Android's header asks for a `JNIEnv**` here, and the JDK's for a `void**`.
template <class Environment>
bool attach(JavaVM& machine, jint (JavaVM::*attachCurrentThread)(Environment**, void*), JNIEnv*& java)
{
    return (machine.*attachCurrentThread)(reinterpret_cast<Environment**>(&java), nullptr) == JNI_OK;
}

} // namespace

void JavaHost::call(const char* method)
{
    JNIEnv* java = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&java), version) == JNI_OK) {
        callOn(*java, method);
    } else if (attach(machine, &JavaVM::AttachCurrentThread, java)) {
        callOn(*java, method);
        machine.DetachCurrentThread();
    }
}

void JavaHost::callOn(JNIEnv& java, const char* method) const
{
    if (jclass activity = java.FindClass(activityClass)) {
        if (jmethodID found = java.GetStaticMethodID(activity, method, "()V"))
            java.CallStaticVoidMethod(activity, found);
        java.DeleteLocalRef(activity);
    }
    // A failed lookup or a method that throws must not spoil the next request.
    java.ExceptionClear();
}

} // namespace clinic
