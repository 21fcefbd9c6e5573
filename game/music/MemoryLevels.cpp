/*
 * Holds the layout, picture sets and cheer timing of the three memory levels. In each level the
 * picture sets are half as long as the slot list, since two cards share a picture: 2 for 4 slots,
 * 3 for 6 and 6 for 12.
 */
#include "game/music/MemoryLevels.h"

namespace game {

// The table is built on the first call and then shared, so the reference stays valid. A number
// outside 1 to 3 makes at() throw, 0 included, because -1 turns into a huge index.
const MemoryLevel& memoryLevel(int number) {
    // clang-format off
    static const std::array<MemoryLevel, 3> levels{{
        {.CardScale = 1,
         .CardSlots = {{345, 440}, {605, 440},
                       {345, 185}, {605, 185}},
         .slotHistory = arr_Pos_M_4,
         .objectSets = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}}},
         .secondsToCheer = 0.2f,
         .secondsOfCheer = 2.5f},
        {.CardScale = 1,
         .CardSlots = {{215, 450}, {465, 450}, {715, 450},
                       {215, 185}, {465, 185}, {715, 185}},
         .slotHistory = arr_Pos_M_6,
         .objectSets = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {1, 4, 7}, {3, 6, 9}}},
         .secondsToCheer = 0.2f,
         .secondsOfCheer = 2.5f},
        {.CardScale = 0.725f,
         .CardSlots = {{190, 500}, {370, 500}, {550, 500}, {730, 500},
                       {190, 320}, {370, 320}, {550, 320}, {730, 320},
                       {190, 140}, {370, 140}, {550, 140}, {730, 140}},
         .slotHistory = arr_Pos_M_8,
         .objectSets = {{{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}, {9, 10, 11, 12, 13, 14}, {13, 14, 15, 1, 16, 17},
                         {2, 4, 6, 8, 18, 19}, {10, 12, 14, 5, 1, 3}, {7, 9, 11, 13, 2, 4}}},
         .secondsToCheer = 0,
         .secondsOfCheer = 3},
    }};
    // clang-format on
    return levels.at(number - 1);
}

} // namespace game
