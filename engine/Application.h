#pragma once

struct JavaVM_;

namespace engine {

/// What the drawing surface must offer, in bits.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
    int samples = 0; ///< Multisampling; 0 is none.
};

/// What a host knows of the game. The one constructed last is the process's application.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& current();

    /// Asked before there is a window or a stage.
    virtual SurfaceAttributes surfaceAttributes() const = 0;

    /// The stage is ready for the first scene. False gives up.
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// The Java VM that loaded the library, or null.
JavaVM_* javaVm();
void setJavaVm(JavaVM_* vm);

} // namespace engine
