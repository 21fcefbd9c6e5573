#pragma once

#include "engine/actions/Action.h"
#include "game/app/Basics.h"

namespace game {

/// The big rewards, each a few sounds and particle bursts.
enum class Fanfare { Applause, Sparkle, Shower, Explosion };

/// How a screen shows one of the bursts, at a design point.
using FanfareBurst = std::function<void(const std::string& definition, Vec2 design)>;

Action fanfare(Fanfare which, const FanfareBurst& showBurst);

} // namespace game
