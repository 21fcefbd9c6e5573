#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Has a child's voice chime in every ten seconds. Its cycle goes on from screen to screen and from run to run.
void scheduleIdleExclamations(engine::Node& screen);

} // namespace game
