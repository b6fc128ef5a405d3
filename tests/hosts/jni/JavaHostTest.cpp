/*
 * Sends the game's host requests to a real Java VM and asks the Java side what arrived. The suite
 * starts the VM once and shares it through static members; the environment among them is valid
 * only on the thread that started it. Each test collects the requests it made, so the next one
 * starts with none waiting. The last test also counts local references before and after failing
 * calls.
 */
#include "hosts/jni/JavaHost.h"

#include <gtest/gtest.h>
#include <jvmti.h>

#include <array>
#include <thread>

namespace clinic {
namespace {

constexpr auto activityClass = "app/pocketclinic/GameActivity";

/// A real Java VM, whose activity class loads the game's library. A process can start only one.
struct Java : testing::Test {
    static void SetUpTestSuite()
    {
        // The options point into these strings, so the strings must outlive the call that creates
        // the VM. With -Xcheck:jni the VM itself complains about wrong JNI use.
        std::array<std::string, 3> words{"-Xcheck:jni", "-Djava.class.path=" ACTIVITY_JAR,
                                         "-Djava.library.path=" LIBRARY_FOLDER};
        std::array<JavaVMOption, 3> options{{{words[0].data()}, {words[1].data()}, {words[2].data()}}};
        JavaVMInitArgs arguments{JavaHost::version, options.size(), options.data(), JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments), JNI_OK);
        activity = java->FindClass(activityClass);
        ASSERT_NE(activity, nullptr);
    }

    static std::string takeRequests()
    {
        auto* method = java->GetStaticMethodID(activity, "takeRequests", "()Ljava/lang/String;");
        // The string comes back as a local reference that is not deleted here, and the last test
        // counts on finding it.
        auto* text = static_cast<jstring>(java->CallStaticObjectMethod(activity, method));
        EXPECT_FALSE(java->ExceptionCheck());
        const char* letters = java->GetStringUTFChars(text, nullptr);
        std::string requests = letters;
        java->ReleaseStringUTFChars(text, letters);
        return requests;
    }

    static bool attached()
    {
        // On a thread the VM does not know, GetEnv gives JNI_EDETACHED.
        void* environment = nullptr;
        return machine->GetEnv(&environment, JavaHost::version) == JNI_OK;
    }

    /// Asks the VM's own tooling.
    static int localReferences()
    {
        jvmtiEnv* tooling = nullptr;
        machine->GetEnv(reinterpret_cast<void**>(&tooling), JVMTI_VERSION_1_2);
        const jvmtiCapabilities needed{.can_tag_objects = 1};
        tooling->AddCapabilities(&needed);
        // The heap walk calls this for each reference. Returning 0 stops it from going deeper,
        // which is enough because local references are roots. The lambda captures nothing, so it
        // can serve as a C function pointer, and the count travels through the last parameter.
        const jvmtiHeapCallbacks callbacks{.heap_reference_callback = [](jvmtiHeapReferenceKind kind,
                                                                         const jvmtiHeapReferenceInfo*, jlong, jlong,
                                                                         jlong, jlong*, jlong*, jint, void* count) {
            *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL ? 1 : 0;
            return 0;
        }};
        int count = 0;
        tooling->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
        return count;
    }

    static inline JavaVM* machine = nullptr;
    static inline JNIEnv* java = nullptr;
    static inline jclass activity = nullptr;
};

TEST_F(Java, AllTenRequestsArrive)
{
    // Saveimage is the one function whose request arrives under another name, ImageAddInJava.
    for (const auto request :
         {InterfaceJNI::IntertialCall, InterfaceJNI::BannerShow_Header, InterfaceJNI::BannerShow_Footer,
          InterfaceJNI::BannerHide, InterfaceJNI::GoBack, InterfaceJNI::Share, InterfaceJNI::RateGame,
          InterfaceJNI::MoreGame, InterfaceJNI::ImagePermission, InterfaceJNI::Saveimage})
        request();
    EXPECT_EQ(takeRequests(), "IntertialCall BannerShow_Header BannerShow_Footer BannerHide GoBack Share RateGame "
                              "MoreGame ImagePermission ImageAddInJava");
}

TEST_F(Java, AThreadIsLeftAsAttachedAsItWas)
{
    // A new std::thread is unknown to the VM, so the request has to attach it and detach it again.
    // The test's own thread must stay attached, or the shared environment would be lost.
    std::thread([] {
        InterfaceJNI::Share();
        EXPECT_FALSE(attached());
    }).join();
    InterfaceJNI::GoBack();
    EXPECT_TRUE(attached());
    EXPECT_EQ(takeRequests(), "Share GoBack");
}

TEST_F(Java, AFailedRequestLeavesLaterOnesWorkingAndNoneLeaksAReference)
{
    const int before = localReferences();
    // A Java exception left pending would spoil the JNI calls after it, so each failing call is
    // followed by a request that must arrive.
    for (const auto& [className, method] :
         {std::pair{activityClass, "noSuchMethod"}, {"app/NoSuchActivity", "Share"}, {activityClass, "misbehave"}}) {
        JavaHost(*machine, className).call(method);
        EXPECT_FALSE(java->ExceptionCheck()) << method;
        InterfaceJNI::GoBack();
    }
    EXPECT_EQ(localReferences(), before);
    EXPECT_EQ(takeRequests(), "GoBack GoBack GoBack");
    EXPECT_EQ(localReferences(), before + 1) << "the count should see the string that was just returned";
}

} // namespace
} // namespace clinic
