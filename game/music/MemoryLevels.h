#pragma once

#include "game/app/Basics.h"
#include "game/app/Progress.h"

#include <array>

namespace game {

/// Cards are paired by their numbers. A level plays with the first few pairs.
inline constexpr std::array<std::array<int, 2>, 6> CardPairs{{{0, 4}, {1, 5}, {2, 6}, {3, 7}, {8, 10}, {9, 11}}};

struct MemoryLevel {
    float CardScale;
    std::vector<Vec2> CardSlots; ///< On the board; one for each card that is dealt.
    NoRepeatHistory& slotHistory;
    std::array<std::vector<int>, 7> objectSets; ///< Each gives every pair its picture.
    float secondsToCheer;
    float secondsOfCheer;
};

/// Level 1 to 3.
const MemoryLevel& memoryLevel(int number);

} // namespace game
