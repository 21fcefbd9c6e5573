#include "game/app/SceneManager.h"

#include "engine/Stage.h"
#include "game/app/ChooseBunch.h"
#include "game/app/InterfaceJNI.h"
#include "game/app/LoadingScreen.h"
#include "game/app/MainMenu.h"
#include "game/app/Progress.h"
#include "game/matching/Shape_Screen.h"
#include "game/matching/Sort_By_Color.h"
#include "game/matching/Sorted_By_Size.h"
#include "game/matching/Tapping_Object.h"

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
void SceneManager::OnTapping_Object() { open<Tapping_Object>(); }
void SceneManager::OnSorted_By_Size() { open<Sorted_By_Size>(); }
void SceneManager::OnSort_By_Color() { open<Sort_By_Color>(); }
void SceneManager::OnShape_Screen() { open<Shape_Screen>(); }

} // namespace game
