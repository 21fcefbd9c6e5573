/*
 * Ties the names that a script may use to the game's own functions and variables. Each lookup
 * table is built on the first call and then shared, so iterators into it stay valid for callers
 * that search and dereference in separate steps. Screens lead to functions to be called, globals
 * to addresses to be written through.
 */
#include "tools/playtest/Names.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

using namespace game;

namespace playtest {

// Keys must match to the letter, odd spellings included: Hexa_Scareen_1 is found, Hexa_Screen_1 is
// not, and Playtest::open then throws. The entries may stand in any order, since the map sorts
// them, but of two with the same key only one would be kept, without an error.
const std::map<std::string, void (*)()>& screensByName() {
    static const std::map<std::string, void (*)()> screens{
        {"Animal_Shape", SceneManager::OnAnimal_Shape},
        {"ChooseBunch", SceneManager::OnChooseBunch},
        {"Animal_Sound_Learn", SceneManager::OnAnimal_Sound_Learn},
        {"Cnt_ChooseBunch", SceneManager::OnCnt_ChooseBunch},
        {"Coloring_Fruit", SceneManager::OnColoring_Fruit},
        {"Fish_Catch", SceneManager::OnFish_Catch},
        {"Hexa_Level_Screen", SceneManager::OnHexa_Level_Screen},
        {"Hexa_Scareen_1", SceneManager::OnHexa_Scareen_1},
        {"JointPicture", SceneManager::OnJointPicture},
        {"Joney_Joney", SceneManager::OnJoney_Joney},
        {"Learn_Part2_Trace", SceneManager::OnLearn_Part2_Trace},
        {"LoadingScreen", SceneManager::OnLoadingScreen},
        {"MainMenu", SceneManager::OnMainMenu},
        {"Memory_Screen", SceneManager::OnMemory_Screen},
        {"Music_Intrument", SceneManager::OnMusic_Intrument},
        {"Music_Intrument_LevelScreen", SceneManager::OnMusic_Intrument_LevelScreen},
        {"Number_11_To_100", SceneManager::OnNumber_11_To_100},
        {"Number_Trace_21_100", SceneManager::OnNumber_Trace_21_100},
        {"Number_Tracing", SceneManager::OnNumber_Tracing},
        {"OldmacDonal", SceneManager::OnOldmacDonal},
        {"PlayArea", SceneManager::OnPlayArea},
        {"PlayAreaBalloon", SceneManager::OnPlayAreaBalloon},
        {"PuzzleScene", SceneManager::OnPuzzleScene},
        {"Puzzle_16_Block", SceneManager::OnPuzzle_16_Block},
        {"Puzzle_4_6_Screen", SceneManager::OnPuzzle_4_6_Screen},
        {"Shape_Screen", SceneManager::OnShape_Screen},
        {"Shape_Tracing", SceneManager::OnShape_Tracing},
        {"Sort_By_Color", SceneManager::OnSort_By_Color},
        {"Sorted_By_Size", SceneManager::OnSorted_By_Size},
        {"Tapping_Object", SceneManager::OnTapping_Object},
        {"Twinckle_LittleStar", SceneManager::OnTwinckle_LittleStar},
        {"VehiclePuzzleScreen", SceneManager::OnVehiclePuzzleScreen},
        {"Vehicle_Screen", SceneManager::OnVehicle_Screen},
    };
    return screens;
}

// The values are addresses, not copies, so a write through the map changes what the game reads
// next. The pointer type admits int variables only; a global of another type would need a table of
// its own.
const std::map<std::string, int*>& globalsByName() {
    static const std::map<std::string, int*> globals{
        {"Color_Index", &Color_Index},
        {"Fish_Catch_Index_FirstTime", &Fish_Catch_Index_FirstTime},
        {"Level_Index", &Level_Index},
        {"Level_Index_Pic_Fruit", &Level_Index_Pic_Fruit},
        {"Memory_Level", &Memory_Level},
        {"Music_Index", &Music_Index},
        {"NEXT", &NEXT},
        {"Next_Index_Tracing_Main", &Next_Index_Tracing_Main},
        {"PuzzleVehicle_Index", &PuzzleVehicle_Index},
        {"Puzzle_Index", &Puzzle_Index},
        {"Shape_Trace_Tool_Index", &Shape_Trace_Tool_Index},
        {"Tool_Index", &Tool_Index},
        {"isReplay", &isReplay},
    };
    return globals;
}

} // namespace playtest
