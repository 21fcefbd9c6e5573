#pragma once

#include "engine/Observer.h"
#include "engine/Random.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/SceneStack.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"

namespace engine {

/// What a host lends to the stage. The devices must outlive it.
struct Platform {
    Graphics& graphics;
    Imaging& imaging;
    Speaker& speaker;
    Vec2 windowSize{}; ///< In pixels; fixed for the stage's life.
    int density = 1;   ///< Which set of pictures to use: 1 or 2.
    std::string assetFolder;
    std::string dataFolder; ///< For the settings and saved pictures.
    RandomSource random = systemRandom();
    std::function<void(float seconds)> rumble = [](float) {};
    Observer observer = [](Happening, const std::string&) {};
};

/// The running engine. There is one at a time, used from one thread and reached through `stage()`.
class Stage {
    Platform platform;

public:
    explicit Stage(Platform lent);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Assets assets;
    Settings settings;
    Audio audio;
    PictureCache pictures;
    SceneStack scenes;
    Input input;

    float frameInterval = 1.0f / 60; ///< The seconds that the host should leave between frames.
    bool showsStatistics = false;    ///< Shows the time between frames as a bar along the bottom edge.

    Vec2 windowSize() const { return platform.windowSize; }
    const std::string& dataFolder() const { return platform.dataFolder; }
    Graphics& graphics() const { return platform.graphics; }
    Imaging& imaging() const { return platform.imaging; }
    std::uint32_t random() const { return platform.random(); }
    void report(Happening what, const std::string& name = {}) const { platform.observer(what, name); }
    void vibrate(float seconds) const;

    /// While the loop is stopped no time passes and sound is paused.
    void stopLoop();
    void startLoop();
    bool loopRunning() const { return running; }

    /// One frame: applies the scene changes that were asked for, then gives the top scene its time.
    void update(double seconds);

    /// Draws the top scene into the window.
    void draw() const;

private:
    bool running = true;
    double lastFrameSeconds = 0;
};

Stage& stage();

} // namespace engine
