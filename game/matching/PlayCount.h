#pragma once

#include "engine/Stage.h"

#include <limits>
#include <string>

namespace game {

/// Adds one to an int setting that counts finished games.
inline void countPlay(const std::string& key) {
    engine::Settings& settings = engine::stage().settings;
    if (const int count = settings.getInt(key); count < std::numeric_limits<int>::max())
        settings.setInt(key, count + 1);
}

} // namespace game
