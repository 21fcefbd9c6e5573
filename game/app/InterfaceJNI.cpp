/*
 * Calls a static Java method without arguments by name, attaching the current thread to the Java
 * VM for the call if needed.
 */
#include "game/app/InterfaceJNI.h"

#include "engine/Application.h"

#include <jni.h>

namespace game {

void InterfaceJNI::callHost(const char* method) {
    JavaVM* vm = engine::javaVm();
    if (!vm) return;

    void* environment = nullptr;
    const bool wasAttached = vm->GetEnv(&environment, JNI_VERSION_1_6) == JNI_OK;
    if (!wasAttached && vm->AttachCurrentThread(&environment, nullptr) != JNI_OK) return;

    JNIEnv& java = *static_cast<JNIEnv*>(environment);
    if (jclass host = java.FindClass(AppActivityClassName)) {
        if (jmethodID id = java.GetStaticMethodID(host, method, "()V")) java.CallStaticVoidMethod(host, id);
        java.DeleteLocalRef(host);
    }
    // A failed lookup leaves a Java exception pending, as does a method that throws; it must not
    // outlast this call.
    java.ExceptionClear();

    // A thread that was attached before the call stays attached.
    if (!wasAttached) vm->DetachCurrentThread();
}

} // namespace game
