/*
 * Shows the eight hexagon puzzles as icons and opens the one touched. The choice is handed over in
 * `Level_Index`, which must be set before the puzzle screen is opened, because that screen reads
 * it while setting up.
 */
#include "game/puzzles/Hexa_Level_Screen.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The order gives the shape numbers: a touch on the icon at (448, 190), index 5, sets Level_Index
// to 6.
constexpr std::array<Vec2, 8> IconPlaces{
    {{182, 462}, {449, 462}, {717, 462}, {984, 462}, {183, 190}, {448, 190}, {717, 190}, {985, 190}}};

} // namespace

bool Hexa_Level_Screen::setUp() {
    addBackdrop("hexa_Shape_Level_BG.png");
    HomeButton = addHomeButton(100);
    for (int shape = 1; const Vec2 at : IconPlaces)
        LevelIcons.push_back(place(numbered("hexa_Shape_Level_%d.png", shape++), at));

    playBackgroundMusic("BGSound_Level.mp3");
    InterfaceJNI::BannerHide();
    return true;
}

void Hexa_Level_Screen::TouchOnSprite() {
    const auto icon = std::ranges::find_if(LevelIcons, [this](const Ref<Sprite>& each) { return touched(each); });
    if (touched(HomeButton)) {
        CallSound(ToolClick);
        SceneManager::OnChooseBunch();
    } else if (icon != LevelIcons.end()) {
        CallSound(ToolClick);
        Level_Index = static_cast<int>(icon - LevelIcons.begin()) + 1;
        SceneManager::OnHexa_Scareen_1();
    }
}

} // namespace game
