/*
 * Keeps two process-wide pointers, to the application and to the Java VM, and owns neither.
 */
#include "engine/Application.h"

namespace engine {
namespace {

Application* registered = nullptr;
JavaVM_* loadingVm = nullptr;

} // namespace

Application::Application() { registered = this; }

Application::~Application() {
    // If a newer application has registered since, it stays current.
    if (registered == this) registered = nullptr;
}

// An application must exist by now; nothing checks for null.
Application& Application::current() { return *registered; }

JavaVM_* javaVm() { return loadingVm; }
void setJavaVm(JavaVM_* vm) { loadingVm = vm; }

} // namespace engine
