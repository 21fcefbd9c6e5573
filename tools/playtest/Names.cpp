#include "tools/playtest/Names.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

using namespace game;

namespace playtest {

const std::map<std::string, void (*)()>& screensByName() {
    static const std::map<std::string, void (*)()> screens{
        {"Animal_Sound_Learn", SceneManager::OnAnimal_Sound_Learn},
        {"ChooseBunch", SceneManager::OnChooseBunch},
        {"Animal_Shape", SceneManager::OnAnimal_Shape},
        {"Hexa_Level_Screen", SceneManager::OnHexa_Level_Screen},
        {"Hexa_Scareen_1", SceneManager::OnHexa_Scareen_1},
        {"Puzzle_16_Block", SceneManager::OnPuzzle_16_Block},
        {"LoadingScreen", SceneManager::OnLoadingScreen},
        {"MainMenu", SceneManager::OnMainMenu},
        {"Tapping_Object", SceneManager::OnTapping_Object},
        {"Sorted_By_Size", SceneManager::OnSorted_By_Size},
        {"Sort_By_Color", SceneManager::OnSort_By_Color},
        {"Shape_Screen", SceneManager::OnShape_Screen},
        {"Cnt_ChooseBunch", SceneManager::OnCnt_ChooseBunch},
        {"JointPicture", SceneManager::OnJointPicture},
        {"Puzzle_4_6_Screen", SceneManager::OnPuzzle_4_6_Screen},
        {"Coloring_Fruit", SceneManager::OnColoring_Fruit},
        {"Fish_Catch", SceneManager::OnFish_Catch},
        {"PuzzleScene", SceneManager::OnPuzzleScene},
        {"Learn_Part2_Trace", SceneManager::OnLearn_Part2_Trace},
        {"Shape_Tracing", SceneManager::OnShape_Tracing},
        {"Number_Tracing", SceneManager::OnNumber_Tracing},
        {"Number_Trace_21_100", SceneManager::OnNumber_Trace_21_100},
        {"Number_11_To_100", SceneManager::OnNumber_11_To_100},
        {"PlayArea", SceneManager::OnPlayArea},
        {"PlayAreaBalloon", SceneManager::OnPlayAreaBalloon},
        {"Vehicle_Screen", SceneManager::OnVehicle_Screen},
        {"Music_Intrument", SceneManager::OnMusic_Intrument},
        {"Music_Intrument_LevelScreen", SceneManager::OnMusic_Intrument_LevelScreen},
        {"Twinckle_LittleStar", SceneManager::OnTwinckle_LittleStar},
        {"OldmacDonal", SceneManager::OnOldmacDonal},
        {"Memory_Screen", SceneManager::OnMemory_Screen},
        {"Joney_Joney", SceneManager::OnJoney_Joney},
        {"VehiclePuzzleScreen", SceneManager::OnVehiclePuzzleScreen},
    };
    return screens;
}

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
