#include "game/app/SceneManager.h"

#include "engine/Stage.h"
#include "game/app/ChooseBunch.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/LoadingScreen.h"
#include "game/app/MainMenu.h"
#include "game/app/Progress.h"
#include "game/music/Joney_Joney.h"
#include "game/music/Memory_Screen.h"
#include "game/music/Music_Intrument.h"
#include "game/music/Music_Intrument_LevelScreen.h"
#include "game/music/OldmacDonal.h"
#include "game/music/Twinckle_LittleStar.h"
#include "game/matching/Cnt_ChooseBunch.h"
#include "game/matching/JointPicture.h"
#include "game/matching/Puzzle_4_6_Screen.h"
#include "game/matching/VehiclePuzzleScreen.h"
#include "game/music/Music_Intrument.h"
#include "game/music/Music_Intrument_LevelScreen.h"
#include "game/puzzles/Coloring_Fruit.h"
#include "game/puzzles/Fish_Catch.h"
#include "game/puzzles/PuzzleScene.h"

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

void SceneManager::OnLoadingScreen() { open<LoadingScreen>(); }
void SceneManager::OnMainMenu() { open<MainMenu>(); }
void SceneManager::OnCnt_ChooseBunch() { open<Cnt_ChooseBunch>(); }
void SceneManager::OnJointPicture() { open<JointPicture>(); }
void SceneManager::OnPuzzle_4_6_Screen() { open<Puzzle_4_6_Screen>(); }
void SceneManager::OnColoring_Fruit() { open<Coloring_Fruit>(); }
void SceneManager::OnFish_Catch() { open<Fish_Catch>(); }
void SceneManager::OnPuzzleScene() { open<PuzzleScene>(); }
void SceneManager::OnMusic_Intrument() { open<Music_Intrument>(); }
void SceneManager::OnMusic_Intrument_LevelScreen() { open<Music_Intrument_LevelScreen>(); }
void SceneManager::OnTwinckle_LittleStar() { open<Twinckle_LittleStar>(); }
void SceneManager::OnOldmacDonal() { open<OldmacDonal>(); }
void SceneManager::OnMemory_Screen() { open<Memory_Screen>(); }
void SceneManager::OnJoney_Joney() { open<Joney_Joney>(); }
void SceneManager::OnVehiclePuzzleScreen() { open<VehiclePuzzleScreen>(); }

} // namespace game
