/*
 * Runs a balloon game in three waves of letters. `Load` gives the wave's letters to the keys and
 * balloons, then launches a balloon every 3 seconds; `endWave` pauses and loads the next wave, or
 * ends the game after the last. Letter, key and balloon share one index throughout, so a pressed
 * key leads straight to its balloon, which pops if it is visible and within the height limits. The
 * pops add up over all waves and decide the score and stars in the closing popup.
 */
#include "game/laptop/PlayAreaBalloon.h"

#include "game/app/InterfaceJNI.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/laptop/Keyboards.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr int BalloonLevel = 1; ///< The keys answer only while `Level_Index` is this.
// The waves hold 30 letters, because e, i, m and p come twice, so `endGame` caps the score: 28
// pops show as 26/26.
constexpr int BestScore = 26;
constexpr float StartHeight = 165;
constexpr float PopFloor = 320; ///< In window pixels, unlike the ceiling.
constexpr float PopCeiling = 585;

struct Balloon {
    const char* picture;
    float x;
    Color letterColour;
    float letterY;
};

// Row k gives the look and column of the balloon that carries letter k of every wave.
constexpr Balloon BalloonTable[]{
    {"balloon1_1.png", 345, White, 140}, {"balloon2.png", 450, White, 140}, {"balloon3.png", 570, Black, 140},
    {"balloon4.png", 690, Black, 140},   {"balloon5.png", 795, Black, 140}, {"balloon6.png", 390, Black, 140},
    {"balloon7.png", 510, White, 150},   {"balloon8.png", 630, White, 150}, {"balloon1_1.png", 750, White, 150},
    {"balloon2.png", 795, White, 150},
};

struct Wave {
    std::string_view letters;
    float pauseAfter = 0;
};

// Letters are read by balloon index without a bounds check, so a wave needs one for every balloon.
// The last has no pause, since the end of the game follows it.
constexpr Wave Waves[]{{"abcdefghij", 4}, {"klmnopqrst", 4.5f}, {"uvwxyzeimp"}};

struct Star {
    Vec2 at;
    int popsNeeded;
};

// With 8 pops one star shows, with 9 two and with 21 all three.
constexpr Star Stars[]{{{116, 315}, 1}, {{231, 350}, 9}, {{346, 315}, 21}};

std::string endText(int score) { return numbered("You popped\n%d/%d\nballoon", score, BestScore); }

} // namespace

bool PlayAreaBalloon::setUp() {
    Level_Index = BalloonLevel;
    addFurniture("Laptop_2.png");
    addBalloons();
    const Ref<Sprite> LaptopFrontFrame = addBackdrop("Laptop1.png");
    LaptopFrame->opacity = LaptopFrontFrame->opacity = 0; // The room, the balloons and the keys make the picture.
    // The place is left empty because `Load` sets it for every wave.
    for (const char letter : Waves[0].letters) addKey(LaptopKey::letter(letter), {}, 1.5f);
    InterfaceJNI::BannerHide();
    addEndPopup();
    // Comes after the balloons and keys exist, as it writes to both.
    Load(1);
    return true;
}

void PlayAreaBalloon::addBalloons() {
    for (const Balloon& row : BalloonTable) {
        const Ref<Sprite>& balloon = Balloons.emplace_back(place(row.picture, {row.x, StartHeight}));
        balloon->visible = false;
        // A child of the balloon, so it moves and hides with it. The text stays empty until
        // `Load`.
        BalloonLabels.push_back(balloon->add<Label>({.at = {80, row.letterY}, .tint = row.letterColour}, "",
                                                    Font{"Arial-RoundedExtraBold.ttf", 115}));
    }
}

void PlayAreaBalloon::addEndPopup() {
    EndDimmer = addBackdrop("BG_CompleteQuestion.png", 100);
    EndDimmer->opacity = 200;
    // Starts at size 0, from which `endGame` lets it grow.
    EndPopup = place("BG_Alert_Number_Trace.png", {568, 320}, 0, 100);
    EndDimmer->visible = EndPopup->visible = false;

    EndLabel = EndPopup->add<Label>({.at = {231, 190}, .tint = Black}, endText(0), Font{"Arial Bold.ttf", 35});
    for (const Star& star : Stars) {
        // A dark copy lies under the gold star and remains when that is hidden, so a star not won
        // still has its place marked.
        const Pose StarShadow{.at = star.at - Vec2(0, 5), .opacity = 70, .tint = Black};
        EndPopup->addSprite("Star_SP1.png", StarShadow);
        GoldStars.push_back(EndPopup->addSprite("Star_SP1.png", {.at = star.at}));
    }
    PopupHomeButton = EndPopup->addSprite("BT_Home.png", {.at = {151, 85}, .scale = 0.7f});
    PopupRefreshButton = EndPopup->addSprite("BT_Refresh.png", {.at = {311, 85}, .scale = 0.7f});
}

void PlayAreaBalloon::Load(int wave) {
    BalloonWave = wave;
    const std::vector<Vec2> KeySlots = pointsOf(TenKeyKeyboard);
    for (int k = 0; k < BalloonCount; ++k) {
        const char letter = Waves[wave - 1].letters[k];
        // Just the key's place is drawn; its index stays k, so it still matches its letter and
        // balloon.
        Keys[k]->position = GetPositionMin(KeySlots[ShuffleHistory.draw()]);
        Keys[k]->setFaces(LaptopKey::letter(letter));
        // `toupper` gives an int, and the cast makes it a character for a one-letter text.
        BalloonLabels[k]->setText({static_cast<char>(std::toupper(letter))});
    }
    run(sequence(repeat(BalloonCount, call([this] { Call_Balloon(); }), wait(3)), call([this] { endWave(); })));
}

void PlayAreaBalloon::Call_Balloon() {
    const int k = LaunchHistory.draw();
    Sprite& balloon = *Balloons[k];
    // Ends any flight still under way, whose closing `hide` would otherwise make the balloon
    // vanish during the new one.
    balloon.stopActions();
    balloon.position = GetPositionMin({BalloonTable[k].x, StartHeight});
    balloon.run(sequence(show(), moveBy(8, GetPositionMin({0, 550})), hide()));
}

void PlayAreaBalloon::endWave() {
    // Waves count from 1, but the table from 0: after wave 2 the pause comes from `Waves[1]` and
    // wave 3 loads.
    if (BalloonWave < std::ssize(Waves))
        after(Waves[BalloonWave - 1].pauseAfter, [this] { Load(BalloonWave + 1); });
    else
        endGame();
}

void PlayAreaBalloon::endGame() {
    EndLabel->setText(endText(std::min(PoppedCount, BestScore)));
    for (int index = 0; const Star& star : Stars) GoldStars[index++]->visible = PoppedCount >= star.popsNeeded;
    EndDimmer->visible = EndPopup->visible = true;
    EndPopup->run(scaleTo(0.15f, 1.3f * MinScale));
}

void PlayAreaBalloon::TouchOnSprite() {
    // The visible dimmer marks the end of the game; from then on the keys and the outer home
    // button do not answer.
    if (EndDimmer->visible) {
        if (touched(PopupHomeButton))
            SceneManager::OnChooseBunch();
        else if (touched(PopupRefreshButton))
            CallSound("Select_Item.mp3");
    } else if (touched(HomeButton)) {
        SceneManager::OnChooseBunch();
    } else if (Level_Index == BalloonLevel) {
        if (const auto key = pressTouchedKey()) {
            stopSounds();
            // The letter is spoken even when its balloon is out of reach.
            CallSound(Waves[BalloonWave - 1].letters[*key] + std::string(".mp3"));
            popIfInReach(*Balloons[*key]);
        }
    }
}

void PlayAreaBalloon::onTouchEnded(const Touch& touch) {
    if (Level_Index == BalloonLevel) releaseKeyAt(touch.at);
}

void PlayAreaBalloon::popIfInReach(Sprite& balloon) {
    const float height = balloon.position.y;
    // Both limits are exclusive: with a `DesignScale.y` of 1, a balloon at 400 pops, but one at
    // 320 or 585 does not. A popped balloon is invisible, so pressing its key again adds nothing
    // to the score.
    if (!balloon.visible || height <= PopFloor || height >= PopCeiling * DesignScale.y) return;
    balloon.visible = false;
    CallPartical(balloon.position + Vec2(0, 20), "Balloon1.plist");
    CallSound("bomb.mp3");
    ++PoppedCount;
}

} // namespace game
