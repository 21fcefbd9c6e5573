#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {

void openChooserEntry(int entry) {
    switch (entry) {
    case 19: Tool_Index = NEXT = 1, SceneManager::OnLearn_Part2_Trace(); break;
    default: break;
    }
}

} // namespace game
