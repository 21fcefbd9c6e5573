// The native methods of HostActivity. Apart from loading and the surface attributes, all run on its GL thread.

#include "engine/Log.h"
#include "engine/desktop/SdlSpeaker.h"
#include "engine/desktop/Window.h"
#include "game/app/AppLifecycle.h"

#include <jni.h>

#include <array>
#include <bit>
#include <utility>

using namespace engine;

namespace {

using PackedAttributes = std::array<jint, 7>;

// Members are built in this order and destroyed in reverse. The stage is made from the window's
// platform and the speaker, so it has to come last and go first.
struct Desktop {
    Desktop(const WindowOptions& options, const std::string& assetFolder, const std::string& dataFolder)
        : window(options), speaker(openSpeaker()), stage(window.platform(*speaker, assetFolder, dataFolder)) {
        window.setIcon(assetFolder + "/1x/WindowIcon.png");
    }

    Window window;
    std::unique_ptr<Speaker> speaker;
    Stage stage;
    bool hasShownAFrame = false;
};

// Not a smart pointer: when a signal ends the process, static destructors run beside the GL thread.
Desktop* desktop = nullptr;

std::string toString(JNIEnv* java, jstring text) {
    const char* characters = java->GetStringUTFChars(text, nullptr);
    // The characters belong to the Java string's borrowed buffer, so they are copied before it is
    // released.
    std::string copy = characters;
    java->ReleaseStringUTFChars(text, characters);
    return copy;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* java = nullptr;
    vm->GetEnv(&java, JNI_VERSION_1_6);
    // The virtual machine is registered before appInit, so that start-up code can already rely on
    // it.
    setJavaVm(vm);
    game::appInit(static_cast<JNIEnv*>(java));
    return JNI_VERSION_1_6;
}

JNIEXPORT jintArray JNICALL Java_playroom_HostActivity_nativeSurfaceAttributes(JNIEnv* java, jclass) {
    // The cast compiles only while SurfaceAttributes is exactly as large as seven jints, 28 bytes.
    // The numbers follow the structure's memory order, and nativeLaunch unpacks them the same way,
    // so Java must hand them back in that order.
    const auto packed = std::bit_cast<PackedAttributes>(Application::current().surfaceAttributes());
    jintArray result = java->NewIntArray(packed.size());
    java->SetIntArrayRegion(result, 0, packed.size(), packed.data());
    return result;
}

JNIEXPORT void JNICALL Java_playroom_HostActivity_nativeLaunch(JNIEnv* java, jclass, jint width, jint height,
                                                               jboolean fullscreen, jintArray attributes,
                                                               jstring assetFolder, jstring dataFolder) {
    PackedAttributes packed{};
    java->GetIntArrayRegion(attributes, 0, packed.size(), packed.data());
    const WindowOptions options{.width = width,
                                .height = height,
                                .fullscreen = fullscreen == JNI_TRUE,
                                .title = "Playroom",
                                .surface = std::bit_cast<SurfaceAttributes>(packed)};
    try {
        desktop = new Desktop(options, toString(java, assetFolder), toString(java, dataFolder));
        // Throwing here sends a refused start down the same path as a failed window or stage. The
        // desktop stays set in that case, and nativeShutDown can still delete it.
        if (!Application::current().onLaunched()) throw std::runtime_error("the game could not start");
    } catch (const std::runtime_error& error) {
        // A C++ exception must not cross into Java. ThrowNew only marks a Java exception as
        // pending; it is raised once this method returns.
        java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

JNIEXPORT jint JNICALL Java_playroom_HostActivity_nativePollEvents(JNIEnv*, jclass) {
    return static_cast<jint>(desktop->window.pollEvents(stage().input));
}

JNIEXPORT void JNICALL Java_playroom_HostActivity_nativeBackground(JNIEnv*, jclass) {
    Application::current().onBackground();
}

JNIEXPORT void JNICALL Java_playroom_HostActivity_nativeForeground(JNIEnv*, jclass) {
    Application::current().onForeground();
}

JNIEXPORT jboolean JNICALL Java_playroom_HostActivity_nativeFrame(JNIEnv*, jclass, jdouble seconds) {
    stage().update(seconds);
    // Asked after the update, so a frame in which the scenes end is not drawn, and false tells the
    // caller so.
    if (stage().scenes.ended()) return JNI_FALSE;
    // While the loop is not running nothing is drawn or presented, yet the result is still true.
    if (stage().loopRunning()) {
        stage().draw();
        desktop->window.present();
        // exchange returns the old value while setting the flag, so the message is logged for the
        // first presented frame only.
        if (!std::exchange(desktop->hasShownAFrame, true)) logDebug("host", "first frame");
    }
    return JNI_TRUE;
}

JNIEXPORT jdouble JNICALL Java_playroom_HostActivity_nativeFrameInterval(JNIEnv*, jclass) {
    return stage().frameInterval;
}

JNIEXPORT void JNICALL Java_playroom_HostActivity_nativeShutDown(JNIEnv*, jclass) {
    delete desktop;
    // With the pointer cleared, a second call deletes null, which does nothing.
    desktop = nullptr;
}

} // extern "C"
