#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {

static void openLaptopBoard(int mode) {
    Level_Index = mode;
    SceneManager::OnPlayArea();
}

void openChooserEntry(int entry) {
    switch (entry) {
    case 2: SceneManager::OnShape_Screen(); break;
    case 3: SceneManager::OnSort_By_Color(); break;
    case 5: SceneManager::OnSorted_By_Size(); break;
    case 17: SceneManager::OnTapping_Object(); break;
    case 15: SceneManager::OnCnt_ChooseBunch(); break;
    case 20: SceneManager::OnJointPicture(); break;
    case 8: SceneManager::OnColoring_Fruit(); break;
    case 12: SceneManager::OnPuzzleScene(); break;
    case 14: SceneManager::OnFish_Catch(); break;
    case 1: openLaptopBoard(1); break;
    case 7: openLaptopBoard(5); break;
    case 18: openLaptopBoard(3); break;
    case 16: SceneManager::OnAnimal_Sound_Learn(); break;
    case 19: Tool_Index = NEXT = 1, SceneManager::OnLearn_Part2_Trace(); break;
    case 4: SceneManager::OnMusic_Intrument_LevelScreen(); break;
    case 11: SceneManager::OnTwinckle_LittleStar(); break;
    case 13: SceneManager::OnMemory_Screen(); break;
    case 9: SceneManager::OnVehiclePuzzleScreen(); break;
    case 6: SceneManager::OnAnimal_Shape(); break;
    case 10: SceneManager::OnHexa_Level_Screen(); break;
    default: break;
    }
}

} // namespace game
