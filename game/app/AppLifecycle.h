#pragma once

#include "engine/Application.h"

#include <jni.h>

namespace game {

class AppLifecycle final : private engine::Application {
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;
};

/// The app-init hook: the library's load handler calls it, and it creates the one `AppLifecycle`.
void appInit(JNIEnv* environment);

} // namespace game
