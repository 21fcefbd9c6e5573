/*
 * Draws at random and retries until a value turns up that is not in the list of drawn ones.
 */
#include "game/app/NoRepeatHistory.h"

#include "engine/Random.h"

#include <algorithm>

namespace game {

int NoRepeatHistory::draw() {
    // Without this, the loop below would never end once all values were drawn.
    if (std::ssize(drawn) == valueCount) drawn.clear();
    for (;;) {
        const int value = engine::randomBelow(valueCount);
        if (std::ranges::find(drawn, value) == drawn.end()) return drawn.emplace_back(value);
    }
}

int NoRepeatHistory::drawFromOne() {
    const int value = draw();
    // Zero stands for n, to match the remainder in `rememberFromOne`: with n = 7, a 7 is stored as
    // 0.
    return value == 0 ? valueCount : value;
}

} // namespace game
