/*
 * Creates the application object from the app-init hook and reacts to its launch, background and
 * foreground calls. Launching settles the sound setting, starts the music, resets the game's
 * global indexes and then asks for the main menu; going to the background stops the stage's loop
 * until the return.
 */
#include "game/app/AppLifecycle.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "game/app/MainMenu.h"
#include "game/app/Progress.h"

namespace game {
namespace {

std::unique_ptr<AppLifecycle> lifecycle;

void setStartValues() {
    Next_Index_Tracing_Main = 21;
    Memory_Level = 1;
    Tool_Index = 1;
    Puzzle_Index = 1;
    Color_Index = 1;
    Shape_Trace_Tool_Index = 1;
    NEXT = 1;
    Level_Index_Pic_Fruit = 1;
    Level_Index = 1;
    Music_Index = 1;
    isReplay = 0;
    PuzzleVehicle_Index = 8;
}

} // namespace

void appInit(JNIEnv* /*environment*/) {
    logDebug("main", "appInit");
    lifecycle = std::make_unique<AppLifecycle>();
}

SurfaceAttributes AppLifecycle::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool AppLifecycle::onLaunched() {
    Settings& settings = stage().settings;
    // As long as FirstSound is absent or false, a launch switches the sound on, whatever was
    // stored, before the music starts.
    if (!settings.getBool("FirstSound")) settings.setBool("SoundOn", true);
    playBackgroundMusic("BGSound_Welcome.mp3");

    setStartValues();
    stage().showsStatistics = false;
    stage().frameInterval = 1.0f / 60;
    // This only queues the scene; it reaches the stack when the changes are next applied.
    stage().scenes.run(SceneLayer::create<MainMenu>());
    return true;
}

void AppLifecycle::onBackground() { stage().stopLoop(); }

void AppLifecycle::onForeground() { stage().startLoop(); }

} // namespace game
