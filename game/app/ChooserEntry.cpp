#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

namespace game {

void openChooserEntry(int entry) {
    switch (entry) {
    default: break;
    }
}

} // namespace game
