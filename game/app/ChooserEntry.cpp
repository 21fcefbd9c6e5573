/*
 * Maps an icon's number to the screen it opens. Each row pairs a `SceneManager` opener with an
 * optional step that sets the shared values in `Progress.h`, so several icons can open one screen
 * in different modes. The row's position is the icon's number, so rows and icons must be reordered
 * together.
 */
#include "game/app/ChooserEntry.h"

#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

#include <array>

namespace game {
namespace {

struct ChooserEntry {
    void (*open)();
    // Does nothing by default, so a row without shared values can leave it out and still be
    // called.
    void (*storeFirst)() = [] {};
};

/// In the order of the icons, which stand in columns of two.
constexpr std::array<ChooserEntry, ChooserEntryCount> ChooserEntries{{
    {SceneManager::OnPlayArea, [] { Level_Index = 1; }}, // The alphabet
    {SceneManager::OnShape_Screen},
    {SceneManager::OnSort_By_Color},
    {SceneManager::OnMusic_Intrument_LevelScreen},
    {SceneManager::OnSorted_By_Size},
    {SceneManager::OnAnimal_Shape},
    {SceneManager::OnPlayArea, [] { Level_Index = 5; }}, // Counting
    {SceneManager::OnColoring_Fruit},
    {SceneManager::OnVehiclePuzzleScreen},
    {SceneManager::OnHexa_Level_Screen},
    {SceneManager::OnTwinckle_LittleStar},
    {SceneManager::OnPuzzleScene},
    {SceneManager::OnMemory_Screen},
    {SceneManager::OnFish_Catch},
    {SceneManager::OnCnt_ChooseBunch},
    {SceneManager::OnAnimal_Sound_Learn},
    {SceneManager::OnTapping_Object},
    {SceneManager::OnPlayArea, [] { Level_Index = 3; }}, // Words
    {SceneManager::OnLearn_Part2_Trace, [] { Tool_Index = NEXT = 1; }},
    {SceneManager::OnJointPicture},
}};

} // namespace

void openChooserEntry(int entry) {
    // Entry 1 reads row 0 and entry 20 reads row 19; `at` throws for a number outside that range.
    const ChooserEntry& chosen = ChooserEntries.at(entry - 1);
    // Must come before `open`, which builds the screen and runs its set-up at once.
    chosen.storeFirst();
    chosen.open();
}

} // namespace game
