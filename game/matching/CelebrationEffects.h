#pragma once

#include "game/app/SceneLayer.h"

/// The end of a round: a fanfare, with each of its bursts over a short dimming of the window.
namespace game::CelebrationEffects {

void CallPartical_1(SceneLayer& screen); ///< Applause and two bursts.
void CallPartical_4(SceneLayer& screen); ///< A jingle and a shower.
void CallPartical_5(SceneLayer& screen); ///< One great sparkling burst.

} // namespace game::CelebrationEffects
