#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {

void openChooserEntry(int entry) {
    switch (entry) {
    case 16: SceneManager::OnAnimal_Sound_Learn(); break;
    default: break;
    }
}

} // namespace game
