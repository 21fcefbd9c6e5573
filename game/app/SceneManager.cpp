/*
 * Opens screens and leads back from them. The openers share one template, which empties the
 * picture store, builds the screen and hands it to the scene stack, by default on top of the
 * current one. Going back to the chooser takes a detour through the Java host: `OnChooseBunch`
 * calls the host, whose answer arrives in `myCppFunction`, and only there is the stack unwound.
 * Values that a screen reads from `Progress.h` during its set-up must be stored before its opener
 * is called.
 */
#include "game/app/SceneManager.h"

#include "engine/Stage.h"
#include "game/app/ChooseBunch.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/LoadingScreen.h"
#include "game/app/MainMenu.h"
#include "game/app/Progress.h"
#include "game/laptop/Animal_Sound_Learn.h"
#include "game/laptop/Number_11_To_100.h"
#include "game/laptop/PlayArea.h"
#include "game/laptop/PlayAreaBalloon.h"
#include "game/laptop/Vehicle_Screen.h"
#include "game/matching/Cnt_ChooseBunch.h"
#include "game/matching/JointPicture.h"
#include "game/matching/Puzzle_4_6_Screen.h"
#include "game/matching/Shape_Screen.h"
#include "game/matching/Sort_By_Color.h"
#include "game/matching/Sorted_By_Size.h"
#include "game/matching/Tapping_Object.h"
#include "game/matching/VehiclePuzzleScreen.h"
#include "game/music/Joney_Joney.h"
#include "game/music/Memory_Screen.h"
#include "game/music/Music_Intrument.h"
#include "game/music/Music_Intrument_LevelScreen.h"
#include "game/music/OldmacDonal.h"
#include "game/music/Twinckle_LittleStar.h"
#include "game/puzzles/Animal_Shape.h"
#include "game/puzzles/Coloring_Fruit.h"
#include "game/puzzles/Fish_Catch.h"
#include "game/puzzles/Hexa_Level_Screen.h"
#include "game/puzzles/Hexa_Scareen_1.h"
#include "game/puzzles/PuzzleScene.h"
#include "game/puzzles/Puzzle_16_Block.h"
#include "game/tracing/Learn_Part2_Trace.h"
#include "game/tracing/Number_Tracing.h"
#include "game/tracing/Shape_Tracing.h"
#include "game/tracing_21_100/Number_Trace_21_100.h"

#include <jni.h>

namespace game {
namespace {

// `enter` is the stack operation that receives the screen: `push` keeps the current screen beneath
// the new one, `replace` does not.
template <class Screen>
void open(void (SceneStack::*enter)(Ref<Layer>) = &SceneStack::push) {
    // Comes before the screen is built, so that pictures its set-up loads are not cleared again.
    stage().pictures.clear();
    // When set-up fails, `create` returns null and the stack stays as it is, so the current screen
    // remains.
    if (Ref<Layer> screen = SceneLayer::create<Screen>()) (stage().scenes.*enter)(std::move(screen));
}

} // namespace

// Ends an activity: silences its effects, lets `InterstitialGate` ask again on the next visit, and
// drops all screens above the root. The activity's music gives way to the level track, or to
// silence when the sound setting is off.
void myCppFunction() {
    stopSounds();
    isclassloaded = false;
    stage().scenes.popToRoot();
    stopBackgroundMusic();
    if (stage().settings.getBool("SoundOn")) stage().audio.playMusic("BGSound_Level.mp3");
}

// Java finds this function by its name, which spells out the package, class and method. It has to
// change along with the host class and `AppActivityClassName`, and `extern "C"` keeps the name
// unmangled.
extern "C" JNIEXPORT void JNICALL Java_playroom_HostActivity_myCppFunction(JNIEnv*, jclass) { myCppFunction(); }

// Leaves the stack alone; the screen changes only once the host calls back.
void SceneManager::OnChooseBunch() { InterfaceJNI::GoBack(); }

// Goes back a single screen, without the host. Unlike `myCppFunction`, it stops no sounds and
// leaves `isclassloaded` as it is, so moving between an activity's own screens does not allow
// another interstitial.
void SceneManager::popScreen() {
    InterfaceJNI::BannerHide();
    stage().scenes.pop();
}

// Replacing takes the title screen off the stack, so the chooser can stand at the root to which
// `myCppFunction` returns.
void SceneManager::replaceWithChooser() { open<ChooseBunch>(&SceneStack::replace); }
void SceneManager::replaceWithTitle() { open<MainMenu>(&SceneStack::replace); }

// The openers from here on push, so the screen that called them stays beneath and can be returned
// to.
void SceneManager::OnAnimal_Shape() { open<Animal_Shape>(); }
void SceneManager::OnAnimal_Sound_Learn() { open<Animal_Sound_Learn>(); }
void SceneManager::OnCnt_ChooseBunch() { open<Cnt_ChooseBunch>(); }
void SceneManager::OnColoring_Fruit() { open<Coloring_Fruit>(); }
void SceneManager::OnFish_Catch() { open<Fish_Catch>(); }
void SceneManager::OnHexa_Level_Screen() { open<Hexa_Level_Screen>(); }
void SceneManager::OnHexa_Scareen_1() { open<Hexa_Scareen_1>(); }
void SceneManager::OnJointPicture() { open<JointPicture>(); }
void SceneManager::OnJoney_Joney() { open<Joney_Joney>(); }
void SceneManager::OnLearn_Part2_Trace() { open<Learn_Part2_Trace>(); }
void SceneManager::OnLoadingScreen() { open<LoadingScreen>(); }
// Pushes a title screen, whereas `replaceWithTitle` swaps it for the current screen.
void SceneManager::OnMainMenu() { open<MainMenu>(); }
void SceneManager::OnMemory_Screen() { open<Memory_Screen>(); }
void SceneManager::OnMusic_Intrument() { open<Music_Intrument>(); }
void SceneManager::OnMusic_Intrument_LevelScreen() { open<Music_Intrument_LevelScreen>(); }
void SceneManager::OnNumber_11_To_100() { open<Number_11_To_100>(); }
void SceneManager::OnNumber_Trace_21_100() { open<Number_Trace_21_100>(); }
void SceneManager::OnNumber_Tracing() { open<Number_Tracing>(); }
void SceneManager::OnOldmacDonal() { open<OldmacDonal>(); }
// Serves several chooser icons, which set `Level_Index` to 1, 3 or 5 beforehand.
void SceneManager::OnPlayArea() { open<PlayArea>(); }
void SceneManager::OnPlayAreaBalloon() { open<PlayAreaBalloon>(); }
void SceneManager::OnPuzzleScene() { open<PuzzleScene>(); }
void SceneManager::OnPuzzle_16_Block() { open<Puzzle_16_Block>(); }
void SceneManager::OnPuzzle_4_6_Screen() { open<Puzzle_4_6_Screen>(); }
void SceneManager::OnShape_Screen() { open<Shape_Screen>(); }
void SceneManager::OnShape_Tracing() { open<Shape_Tracing>(); }
void SceneManager::OnSort_By_Color() { open<Sort_By_Color>(); }
void SceneManager::OnSorted_By_Size() { open<Sorted_By_Size>(); }
void SceneManager::OnTapping_Object() { open<Tapping_Object>(); }
void SceneManager::OnTwinckle_LittleStar() { open<Twinckle_LittleStar>(); }
void SceneManager::OnVehiclePuzzleScreen() { open<VehiclePuzzleScreen>(); }
void SceneManager::OnVehicle_Screen() { open<Vehicle_Screen>(); }

} // namespace game
