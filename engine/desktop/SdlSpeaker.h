#pragma once

#include "engine/audio/Speaker.h"

#include <memory>

namespace engine {

/// The sound card through SDL2_mixer, or a silent speaker where there is none.
std::unique_ptr<Speaker> openSpeaker();

} // namespace engine
