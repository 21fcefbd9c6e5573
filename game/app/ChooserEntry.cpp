#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {

void openChooserEntry(int entry) {
    switch (entry) {
    case 15: SceneManager::OnCnt_ChooseBunch(); break;
    case 20: SceneManager::OnJointPicture(); break;
    case 8: SceneManager::OnColoring_Fruit(); break;
    case 12: SceneManager::OnPuzzleScene(); break;
    case 14: SceneManager::OnFish_Catch(); break;
    case 4: SceneManager::OnMusic_Intrument_LevelScreen(); break;
    case 11: SceneManager::OnTwinckle_LittleStar(); break;
    case 13: SceneManager::OnMemory_Screen(); break;
    case 9: SceneManager::OnVehiclePuzzleScreen(); break;
    default: break;
    }
}

} // namespace game
