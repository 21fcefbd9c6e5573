/*
 * Shows a backdrop and a pulsing title, hides the banner, and sets a timer of 2.5 seconds whose
 * callback opens the title screen.
 */
#include "game/app/LoadingScreen.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/SceneManager.h"

namespace game {

bool LoadingScreen::setUp() {
    Background = addBackdrop("Lodding.png");
    Title = place("Title.png", {568, 320});
    Title->run(SquashLoop(MinScale, 0.8f));
    InterfaceJNI::BannerHide();
    every(2.5f, CallMainMenu);
    return true;
}

void LoadingScreen::CallMainMenu() { SceneManager::OnMainMenu(); }

} // namespace game
