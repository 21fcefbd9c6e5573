#pragma once

#include "game/app/Fanfare.h"

namespace game {

/// The reward for a traced number: a fanfare drawn at random for every fifth, and the screen's `plain` one otherwise.
Action TraceCelebration(int number, const Action& plain, const FanfareBurst& showBurst);

} // namespace game
