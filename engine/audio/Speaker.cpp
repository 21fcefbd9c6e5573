/*
 * Checks that a sound file can be opened, without playing anything.
 */
#include "engine/audio/Speaker.h"

#include "engine/storage/Assets.h"

#include <fstream>

namespace engine {

void SilentSpeaker::playEffect(const std::string& path) {
    if (!std::ifstream(path)) throw FileError("no such file");
}

} // namespace engine
