/*
 * Starts a real Java VM and calls the host class through the bridge, first with the class absent,
 * then with a method absent or throwing, and last with success from two threads. The order
 * matters, because the class path starts as an empty folder and is filled while the VM runs.
 */
#include "engine/Application.h"
#include "game/app/InterfaceJNI.h"
#include "tools/playtest/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <thread>

namespace game {
namespace {

bool isAttached(JavaVM& vm) {
    void* environment = nullptr;
    return vm.GetEnv(&environment, JNI_VERSION_1_6) == JNI_OK;
}

// One test, because a process can have only one Java VM in its life.
TEST(Bridge, CallsARealVmFromAnyThreadAndSurvivesWhatTheHostLacks) {
    const playtest::TemporaryFolder classPath;
    std::string option = "-Djava.class.path=" + classPath.path();
    JavaVMOption options[] = {{option.data()}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_6, .nOptions = 1, .options = options};
    JavaVM* vm = nullptr;
    void* environment = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, &environment, &arguments), JNI_OK);
    JNIEnv& java = *static_cast<JNIEnv*>(environment);
    engine::setJavaVm(vm);

    InterfaceJNI::GoBack();
    // An exception left pending would spoil the JNI calls that follow.
    EXPECT_FALSE(java.ExceptionCheck()) << "without the class";

    std::filesystem::copy(TEST_HOST_CLASSES, classPath.path(), std::filesystem::copy_options::recursive);
    InterfaceJNI::RateGame();
    EXPECT_FALSE(java.ExceptionCheck()) << "without the method";
    InterfaceJNI::BannerHide();
    EXPECT_FALSE(java.ExceptionCheck()) << "after a method that throws";

    // Succeeds although the first call failed, so a failed class lookup must not be remembered.
    InterfaceJNI::GoBack();
    ASSERT_TRUE(isAttached(*vm));
    std::thread([vm] {
        InterfaceJNI::GoBack();
        // A thread that the bridge attached for a call is detached again when the call returns.
        EXPECT_FALSE(isAttached(*vm));
    }).join();

    jclass host = java.FindClass(AppActivityClassName);
    ASSERT_TRUE(host);
    // Counts this thread's second call and the other thread's; the first found no class.
    EXPECT_EQ(java.GetStaticIntField(host, java.GetStaticFieldID(host, "goBackCalls", "I")), 2);
}

} // namespace
} // namespace game
