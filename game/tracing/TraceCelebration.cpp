/*
 * Picks the action that rewards a traced number: the caller's plain one, or a random fanfare when
 * five divides the number.
 */
#include "game/tracing/TraceCelebration.h"

#include "engine/Random.h"

#include <array>

namespace game {

Action TraceCelebration(int number, const Action& plain, const FanfareBurst& showBurst) {
    using enum Fanfare;
    // Explosion fills two of the five places, so it is twice as likely to be drawn as each other
    // fanfare.
    constexpr std::array Draws{Applause, Sparkle, Shower, Explosion, Explosion};
    return number % 5 != 0 ? plain : fanfare(Draws[randomBelow(Draws.size())], showBurst);
}

} // namespace game
