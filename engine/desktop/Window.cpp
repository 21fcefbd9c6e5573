/*
 * Opens an SDL window with an OpenGL ES context and joins it to the engine. The constructor sets
 * hints, starts video, then makes the window, the context and the graphics in that order, as each
 * needs the one before. The game keeps the frame size chosen at the start; when the window changes
 * size, only the viewport is fitted anew. Polling turns mouse, touch and key events into input in
 * the game's coordinates.
 */
#include "engine/desktop/Window.h"

#include "engine/desktop/Sdl.h"
#include "engine/desktop/SdlImaging.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

// The mouse goes through the touch calls under this finger number.
constexpr int MouseFinger = -1;

/// Beyond this size the single-density pictures would be stretched by more than a quarter.
constexpr Vec2 LargestAtSingleDensity{1420, 800};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// SDL applies these to windows and contexts made later, so this must run before either exists.
void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, surface.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);
}

/// Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
void chooseVideoDriver(bool offscreen) {
    if (offscreen) {
        // The override priority beats a driver named in the environment; the other branch respects
        // one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
}

} // namespace

// Members are destroyed from the last to the first, so their order matters: the graphics need a
// live context to free their GL objects, the context goes before its window, and the window before
// the video subsystem.
struct Window::Native {
    Subsystem video{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    std::unique_ptr<GlGraphics> graphics;
    std::unique_ptr<Imaging> imaging = makeSdlImaging();
    std::optional<Subsystem> haptics;
    Owned<SDL_Haptic, SDL_HapticClose> rumbler;
    Vec2 frameSize{}; ///< The window's size as the game sees it.

    Vec2 measure(void (*query)(SDL_Window*, int*, int*)) const {
        glm::ivec2 size{};
        query(window.get(), &size.x, &size.y);
        return size;
    }

    /// The largest box of the frame's shape in the middle of the window, in pixels.
    Rect viewport() const {
        const Vec2 room = measure(SDL_GL_GetDrawableSize);
        // The tighter side decides. An 800 by 600 frame in 1920 by 1080 pixels is scaled by
        // min(2.4, 1.8) to 1440 by 1080, with bars 240 wide at the left and right.
        const Vec2 size = frameSize * std::min(room.x / frameSize.x, room.y / frameSize.y);
        return {(room - size) / 2.0f, size};
    }

    /// From fractions of the window, counted from its top left corner, to the game's pixels.
    Vec2 toFrame(Vec2 fraction) const {
        const Rect box = viewport();
        // The game's y grows upwards, hence the 1 - y. In that same window, the fraction (0.5,
        // 0.25) is pixel (960, 810), which is (0.5, 0.75) of the box and (400, 450) in the frame.
        // A point on a bar falls outside the frame: the left edge gives x = -133.
        return (Vec2(fraction.x, 1 - fraction.y) * measure(SDL_GL_GetDrawableSize) - box.origin) / box.size * frameSize;
    }
    // Mouse positions come in window units, which can differ from pixels on a dense display, so
    // they are divided by the window's size and not the drawable's.
    Vec2 mouseAt(int x, int y) const { return toFrame(Vec2(x, y) / measure(SDL_GetWindowSize)); }

    void deliver(const SDL_Event& event, Input& input) const {
        // The event is a union, so these read their member only when called, from the cases where
        // it is the valid one.
        const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId); };
        const auto fingerAt = [&] { return toFrame({event.tfinger.x, event.tfinger.y}); };
        const auto clickAt = [&] { return mouseAt(event.button.x, event.button.y); };
        switch (event.type) {
        case SDL_FINGERDOWN: input.touchBegan(finger(), fingerAt()); break;
        case SDL_FINGERMOTION: input.touchMoved(finger(), fingerAt()); break;
        case SDL_FINGERUP: input.touchEnded(finger(), fingerAt()); break;
        case SDL_MOUSEMOTION: input.touchMoved(MouseFinger, mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchBegan(MouseFinger, clickAt());
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchEnded(MouseFinger, clickAt());
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input.keyReleased(Key::Back);
            break;
        default: break;
        }
    }

    /// Looking for a device takes a while, so that waits for the first rumble.
    void rumble(float seconds) {
        // The optional is filled at the first call whatever comes of it, so a failed search is not
        // repeated.
        if (!haptics && haptics.emplace(SDL_INIT_HAPTIC) && SDL_NumHaptics() > 0) {
            rumbler.reset(SDL_HapticOpen(0));
            // A device that cannot rumble is closed, and later calls then do nothing.
            if (rumbler && SDL_HapticRumbleInit(rumbler.get()) != 0) rumbler.reset();
        }
        // At half strength, with the length in milliseconds: 0.25 s becomes 250.
        if (rumbler) SDL_HapticRumblePlay(rumbler.get(), 0.5f, static_cast<Uint32>(seconds * 1000));
    }
};

Window::Window(const WindowOptions& options) {
    // Leaves SIGINT and SIGTERM to their usual handling instead of turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a touch would arrive a second time as a mouse event and be delivered twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    chooseVideoDriver(options.offscreen);

    native = std::make_unique<Native>();
    if (!native->video) fail("there is no display to open a window on");

    requestSurface(options.surface);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    glm::ivec2 size(options.width, options.height);
    // If the desktop's size cannot be read, the window opens at the requested size and not
    // fullscreen.
    if (SDL_DisplayMode desktop; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {desktop.w, desktop.h};
    }
    native->window.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!native->window) fail("cannot open a window");
    // Creating the context also makes it current, which the swap interval and the graphics below
    // depend on.
    native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context) fail("cannot start OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);

    native->frameSize = size;
    native->graphics = std::make_unique<GlGraphics>(native->frameSize);
    native->graphics->setViewport(native->viewport());
}

Window::~Window() = default;

// The result refers to the window's graphics and imaging, and its rumble callback holds this
// window, so the window must outlive it. The density is worked out from the viewport at the time
// of the call: 1920 by 1080 gives 2, but 1600 by 800 gives 1, as both sides must exceed the limit.
Platform Window::platform(Speaker& speaker, const std::string& assetFolder, const std::string& dataFolder) {
    const Vec2 pixels = native->viewport().size;
    return {
        .graphics = *native->graphics,
        .imaging = *native->imaging,
        .speaker = speaker,
        .windowSize = native->frameSize,
        .density = pixels.x > LargestAtSingleDensity.x && pixels.y > LargestAtSingleDensity.y ? 2 : 1,
        .assetFolder = assetFolder,
        .dataFolder = dataFolder,
        .rumble = [this](float seconds) { native->rumble(seconds); },
    };
}

GlGraphics& Window::graphics() { return *native->graphics; }

void Window::setIcon(const std::string& path) {
    // An icon that cannot be loaded is passed over without an error.
    if (const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(path.c_str())})
        SDL_SetWindowIcon(native->window.get(), icon.get());
}

// Returns at the first event that closes, minimises or restores the window and leaves the rest
// queued, so call it until it answers None to take them all.
WindowEvent Window::pollEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return WindowEvent::Closed;
        if (event.type != SDL_WINDOWEVENT) {
            native->deliver(event, input);
            continue;
        }
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimised;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent::Restored;
        // The graphics use the new box the next time they are aimed at the window.
        case SDL_WINDOWEVENT_SIZE_CHANGED: native->graphics->setViewport(native->viewport()); break;
        default: break;
        }
    }
    return WindowEvent::None;
}

// With the swap interval of 1 this may wait for the display's next refresh.
void Window::present() { SDL_GL_SwapWindow(native->window.get()); }

} // namespace engine
