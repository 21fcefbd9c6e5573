#include "game/app/SceneManager.h"

#include "engine/Stage.h"
#include "game/app/ChooseBunch.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/LoadingScreen.h"
#include "game/app/MainMenu.h"
#include "game/app/Progress.h"
#include "game/music/Music_Intrument.h"
#include "game/music/Music_Intrument_LevelScreen.h"
#include "game/matching/VehiclePuzzleScreen.h"
#include "game/puzzles/Animal_Shape.h"
#include "game/puzzles/Hexa_Level_Screen.h"
#include "game/puzzles/Hexa_Scareen_1.h"
#include "game/puzzles/Puzzle_16_Block.h"

#include <jni.h>

namespace game {
namespace {

template <class Screen>
void open(void (SceneStack::*enter)(Ref<Layer>) = &SceneStack::push) {
    stage().pictures.clear();
    if (Ref<Layer> screen = SceneLayer::create<Screen>()) (stage().scenes.*enter)(std::move(screen));
}

} // namespace

void myCppFunction() {
    stopSounds();
    isclassloaded = false;
    stage().scenes.popToRoot();
    stopBackgroundMusic();
    if (stage().settings.getBool("SoundOn")) stage().audio.playMusic("BGSound_Level.mp3");
}

extern "C" JNIEXPORT void JNICALL Java_playroom_HostActivity_myCppFunction(JNIEnv*, jclass) { myCppFunction(); }

void SceneManager::OnChooseBunch() { InterfaceJNI::GoBack(); }

void SceneManager::popScreen() {
    InterfaceJNI::BannerHide();
    stage().scenes.pop();
}

void SceneManager::replaceWithChooser() { open<ChooseBunch>(&SceneStack::replace); }
void SceneManager::replaceWithTitle() { open<MainMenu>(&SceneStack::replace); }

void SceneManager::OnAnimal_Shape() { open<Animal_Shape>(); }
void SceneManager::OnHexa_Level_Screen() { open<Hexa_Level_Screen>(); }
void SceneManager::OnHexa_Scareen_1() { open<Hexa_Scareen_1>(); }
void SceneManager::OnPuzzle_16_Block() { open<Puzzle_16_Block>(); }
void SceneManager::OnLoadingScreen() { open<LoadingScreen>(); }
void SceneManager::OnMainMenu() { open<MainMenu>(); }
void SceneManager::OnMusic_Intrument() { open<Music_Intrument>(); }
void SceneManager::OnMusic_Intrument_LevelScreen() { open<Music_Intrument_LevelScreen>(); }
void SceneManager::OnVehiclePuzzleScreen() { open<VehiclePuzzleScreen>(); }

} // namespace game
