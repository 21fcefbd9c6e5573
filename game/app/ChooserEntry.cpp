#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {

void openChooserEntry(int entry) {
    switch (entry) {
    case 2: SceneManager::OnShape_Screen(); break;
    case 3: SceneManager::OnSort_By_Color(); break;
    case 5: SceneManager::OnSorted_By_Size(); break;
    case 17: SceneManager::OnTapping_Object(); break;
    default: break;
    }
}

} // namespace game
