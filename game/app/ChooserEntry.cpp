#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {

void openChooserEntry(int entry) {
    switch (entry) {
    case 4: SceneManager::OnMusic_Intrument_LevelScreen(); break;
    case 9: SceneManager::OnVehiclePuzzleScreen(); break;
    case 6: SceneManager::OnAnimal_Shape(); break;
    case 10: SceneManager::OnHexa_Level_Screen(); break;
    default: break;
    }
}

} // namespace game
