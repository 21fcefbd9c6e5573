/*
 * Adds a failed asset to the set that open checks first, so later calls for that name return
 * without another warning.
 */
#include "engine/storage/Assets.h"

#include "engine/Log.h"
#include "engine/Stage.h"

namespace engine {

void Assets::giveUp(const std::string& name, const FileError& error) {
    broken.insert(name);
    logWarning("assets", "cannot use \"" + name + "\": " + error.what());
    stage().report(Happening::Missing, name);
}

} // namespace engine
