#pragma once

#include "game/app/NoRepeatHistory.h"

// All that the screens tell each other. None of it outlives the process.

namespace game {

// These get their start values at launch.
inline int Level_Index;             ///< The mode, level or picture of the activity that opens next.
inline int Tool_Index;              ///< The letter (1 to 26) or number (1 to 100) being traced.
inline int NEXT;                    ///< The letter stand's group, 1 to 5.
inline int Color_Index;             ///< The palette colour, 1 to 10.
inline int Next_Index_Tracing_Main; ///< The first number on the page of two-digit numbers.
inline int Shape_Trace_Tool_Index;  ///< The shape being traced, 1 to 12.
inline int Puzzle_Index;            ///< The swap puzzle's picture; also the piece count, 4 or 6, of the small puzzles.
inline int isReplay;                ///< 1 when the swap puzzle is to show the same picture again.
inline int PuzzleVehicle_Index;     ///< The vehicle being built, 1 to 10.
inline int Memory_Level;            ///< 1 to 3.
inline int Music_Index;             ///< The instrument: 1 to 6, or 8.
inline int Level_Index_Pic_Fruit;   ///< The outline being painted, 1 to 13.

inline bool isclassloaded = false;         ///< An interstitial was asked for during this visit from the chooser.
inline int Fish_Catch_Index_FirstTime = 0; ///< 1 once the first fish has been hooked.

// The memory game's draws: its object sets, and the card places of its three levels.
inline NoRepeatHistory arr_Load{7};
inline NoRepeatHistory arr_Pos_M_4{4};
inline NoRepeatHistory arr_Pos_M_6{6};
inline NoRepeatHistory arr_Pos_M_8{12};

} // namespace game
