/*
 * Poses as a Java VM by filling JNI's function tables with lambdas. A caller fetches the
 * environment, looks a method up and calls it; the lookup keeps the name and the call hands it to
 * onCall, so each call must directly follow its own lookup.
 */
#include "tools/playtest/RecordingHost.h"

#include "engine/Application.h"

#include <jni.h>

namespace playtest {

struct RecordingHost::Vm : JavaVM {
    static Vm& current() { return *static_cast<Vm*>(engine::javaVm()); }

    std::function<void(const std::string&)> onCall;
    std::string method; ///< The one looked up last.
    _jclass hostClass;

    // Entries not listed here and below are null, so a bridge that uses another JNI function needs
    // it added.
    const JNIInvokeInterface_ vmFunctions{
        .GetEnv = [](JavaVM*, void** result, jint) -> jint {
            *result = &current().environment;
            return JNI_OK;
        },
    };
    const JNINativeInterface_ environmentFunctions{
        .FindClass = [](JNIEnv*, const char*) { return &current().hostClass; },
        .ExceptionClear = [](JNIEnv*) {},
        .DeleteLocalRef = [](JNIEnv*, jobject) {},
        .GetStaticMethodID = [](JNIEnv*, jclass, const char* name,
                                const char*) { return reinterpret_cast<jmethodID>(&(current().method = name)); },
        .CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID, va_list) { current().onCall(current().method); },
    };
    JNIEnv environment{&environmentFunctions};
};

RecordingHost::RecordingHost(std::function<void(const std::string&)> onCall) : vm(std::make_unique<Vm>()) {
    vm->functions = &vm->vmFunctions;
    vm->onCall = std::move(onCall);
    engine::setJavaVm(vm.get());
}

// Unregisters before the member vm is destroyed, so the engine keeps no dangling pointer.
RecordingHost::~RecordingHost() { engine::setJavaVm(nullptr); }

} // namespace playtest
