/*
 * Hands out the steps of a cycle in turn, call after call; `length` must not be 0, as it divides.
 */
#include "game/app/StoredCycle.h"

#include "engine/Stage.h"

namespace game {

int advanceStoredCycle(const std::string& key, int length) {
    engine::Settings& settings = engine::stage().settings;
    const int stored = settings.getInt(key);
    const int step = stored >= 0 && stored < length ? stored : 0;
    settings.setInt(key, (step + 1) % length);
    return step;
}

} // namespace game
