#pragma once

#include "engine/Application.h"
#include "engine/Stage.h"
#include "engine/desktop/GlGraphics.h"

namespace engine {

struct WindowOptions {
    int width = 1136;
    int height = 640;
    bool fullscreen = false;
    bool offscreen = false; ///< A real context, but no display is needed and nothing is shown.
    std::string title;
    SurfaceAttributes surface;
};

/// What the window system did to the window.
enum class WindowEvent { None, Minimised, Restored, Closed };

/// The desktop window with its OpenGL ES context, mouse, touch screen and keyboard.
class Window {
public:
    /// Throws a `std::runtime_error` that says in one line why there can be no window.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// What a stage in this window needs.
    Platform platform(Speaker& speaker, const std::string& assetFolder, const std::string& dataFolder);

    GlGraphics& graphics();
    void setIcon(const std::string& path);

    /// Hands waiting touches and keys to `input`. Returns early at an event that the host must hear of.
    WindowEvent pollEvents(Input& input);

    /// Shows the frame that was drawn.
    void present();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

} // namespace engine
