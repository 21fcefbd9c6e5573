/*
 * Shows seven instrument icons that pop up one after another, and opens the one that is touched.
 * IconTable drives both halves: setUp creates the sprites in its order, and TouchOnSprite uses a
 * sprite's index to find the instrument again. The choice reaches the next screen through
 * Music_Index.
 */
#include "game/music/Music_Intrument_LevelScreen.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/music/InstrumentTable.h"

#include <algorithm>

namespace game {
namespace {

struct IconRow {
    const char* picture;
    Vec2 at;
    Instrument instrument;
    float delay;
};

constexpr std::array<IconRow, 7> IconTable{{
    {"Level_Screen_icon1.png", {180, 400}, Instrument::Piano, 0},
    {"Level_Screen_icon7.png", {440, 400}, Instrument::Trumpet, 0.15f},
    {"Level_Screen_icon6.png", {700, 400}, Instrument::Harp, 0.25f},
    {"Level_Screen_icon5.png", {960, 400}, Instrument::Saxophone, 0.35f},
    {"Level_Screen_icon2.png", {270, 170}, Instrument::Xylophone, 0.45f},
    {"Level_Screen_icon4.png", {530, 170}, Instrument::DrumKit, 0.55f},
    {"Level_Screen_icon3.png", {820, 170}, Instrument::Guitar, 0.65f},
}};

constexpr float IconSize = 0.9f;

// Shrinks to 0.8 and settles at the icons' resting size of 0.9, both times the given scale.
Action pulse(float step, float minScale) {
    return sequence(scaleTo(step, 0.8f * minScale), scaleTo(step, IconSize * minScale));
}

} // namespace

bool Music_Intrument_LevelScreen::setUp() {
    Background = addBackdrop("Level_Screen_level_screen_instrumentbg.png");
    HomeButton = place("Level_Screennext_button_1.png", {60, 580}, 1, 100);
    RateButton = place("Menu_Button_refresh_button.png", {135, 580}, 1, 100);
    for (const IconRow& icon : IconTable) {
        // Starts at scale 0, so an icon cannot be seen until its delay is over. The last one comes
        // to rest after 0.65 + 0.25 + 2 * 0.15 = 1.2 seconds.
        InstrumentIcons.push_back(place(icon.picture, icon.at, 0, 1));
        InstrumentIcons.back()->run(
            sequence(wait(icon.delay), scaleTo(0.25f, IconSize * MinScale), pulse(0.15f, MinScale)));
    }

    playBackgroundMusic("BGSound_Level.mp3");
    InterfaceJNI::BannerHide();
    return true;
}

void Music_Intrument_LevelScreen::TouchOnSprite() {
    // Gives the end of the list when no icon is hit, which is tested last, so the two buttons take
    // precedence.
    const auto icon = std::ranges::find_if(InstrumentIcons, [this](const Ref<Sprite>& each) { return touched(each); });
    if (touched(HomeButton)) {
        CallSound(ToolClick);
        SceneManager::OnChooseBunch();
    } else if (touched(RateButton)) {
        CallSound("BtnSound.mp3");
        InterfaceJNI::RateGame();
    } else if (icon != InstrumentIcons.end()) {
        CallSound("BtnSound.mp3");
        // Must be set before the scene opens, because Music_Intrument::setUp reads it. The fourth
        // icon, for example, stores 3 for the saxophone.
        Music_Index = static_cast<int>(IconTable[icon - InstrumentIcons.begin()].instrument);
        (*icon)->run(pulse(0.1f, MinScale));
        SceneManager::OnMusic_Intrument();
    }
}

} // namespace game
