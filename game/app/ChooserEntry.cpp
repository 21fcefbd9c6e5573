#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {

void openChooserEntry(int entry) {
    switch (entry) {
    case 8: SceneManager::OnColoring_Fruit(); break;
    case 12: SceneManager::OnPuzzleScene(); break;
    case 14: SceneManager::OnFish_Catch(); break;
    default: break;
    }
}

} // namespace game
