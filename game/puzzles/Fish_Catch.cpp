/*
 * Plays a timed round of fishing, from the start card to the win or fail popup. Start_Game_Call
 * enables touches, starts the clock and wakes the fish; after that, drags move the rod. With
 * nothing hooked, a drag looks for a biting fish; with one hooked, it looks for the basket. A drop
 * passes from dropFish through the rod's falling animation to BasketFish, which updates the score
 * and tests for the win. `hooked` and `dropped` tie these steps together, and the running clock is
 * what lets drags through.
 */
#include "game/puzzles/Fish_Catch.h"

#include "engine/scene/WaveGrid.h"
#include "game/app/Progress.h"
#include "game/app/SceneManager.h"
#include "game/puzzles/CounterText.h"
#include "game/puzzles/StarRating.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr int FishToWin = 20;
constexpr Vec2 TubCentre{610, 320};

// Where the hint's hand turns.
constexpr Vec2 HintAtRod{713, 383};
// Close to the catch box of fish 2, whose house at (458, 535) less 40 in y gives (458, 495).
constexpr Vec2 HintAtFish{455, 495};
constexpr Vec2 HintAtBasket{80, 520};

} // namespace

bool Fish_Catch::setUp() {
    addBackdrop("Fish_Catch_BackGround.png");
    placeCentred("Water_Tub.png", TubCentre);
    HomeButton = place("Level_Screennext_button.png", {60, 60});
    ScoreLabel = placeCentred("Target.png", {68, 327})
                     ->add<Label>({.at = {65, 31}}, scoreText(0, FishToWin), Font{"20THBOLD_0.TTF", 35});
    addFishAndWater();
    Basket = place("Fish_Basket.png", {65, 520}, 0.9f);
    // Unseen, and smaller than the basket's picture at 0.9, so the hook has to come well over the
    // basket before the fish drops.
    DropBox = place("Fish_Basket.png", {65, 520}, 0.5f);
    DropBox->opacity = 0;
    addClock();
    rod.addTo(*this);
    Hand = addSprite("Hand.png", {.scale = MinScale, .visible = false});
    if (Fish_Catch_Index_FirstTime == 0) showHint(HintAtRod, HintAtFish, 1.5f);
    addStartCard();

    TouchEnable(false);
    after(2.5f, [this] { Start_Game_Call(); });
    playBackgroundMusic("BGSound_FishToy.mp3");
    return true;
}

// Maps the point through fishingPlace at MinScale, as is done for the fish, their catch boxes and
// the rod, so that the tub and its fish stay aligned.
Ref<Sprite> Fish_Catch::placeCentred(const std::string& picture, Vec2 design, int z) {
    return addSprite(picture, {.at = fishingPlace(design), .scale = MinScale, .z = z});
}

void Fish_Catch::addFishAndWater() {
    for (const FishKind& kind : FishKinds)
        school.push_back(add<Fish>({.at = fishingPlace(kind.house), .scale = MinScale}, kind));
    for (const Ref<Fish>& fish : school) fish->addCatchBox(*this);
    add<WaveGrid>({.at = fishingPlace(TubCentre), .scale = MinScale}, "water_wave.png",
                  Waves{.columns = 45, .rows = 10, .seconds = 15, .count = 8, .amplitude = 7});
}

void Fish_Catch::addClock() {
    placeStretched("Fish_Timmer_BG_Img.png", {1088, 320}, 5)->flippedX = true;
    const Ref<Sprite> bar = placeCentred("BlankTimer.png", {1081, 320}, 5);
    TimeBar = bar->add<BarTimer>({.anchor = {0, 0}}, "Fish_timerImg.png");
    Watch = bar->addSprite("Fish_Watch.png", {.at = {27, 475}, .z = 5});
}

void Fish_Catch::addStartCard() {
    StartSheet = addBackdrop("BG_CompleteQuestion.png", 72);
    StartSheet->opacity = 220;
    StartCard = place("Alert_Task.png", DesignSize / 2.0f, 0, 72);
    StartCard->run(sequence(scaleTo(0.25f, 1.1f * MinScale), scaleTo(0.25f, MinScale)));
}

void Fish_Catch::showHint(Vec2 from, Vec2 to, float seconds) {
    Hand->stopActions();
    Hand->position = GetPositionMin(from);
    Hand->visible = true;
    Hand->run(forever(moveTo(seconds, GetPositionMin(to)), moveTo(seconds, GetPositionMin(from))));
}

void Fish_Catch::Start_Game_Call() {
    StartSheet->visible = StartCard->visible = false;
    TouchEnable(true);
    // The watch takes 98 of the 100 seconds, so it reaches the foot of the bar shortly before time
    // runs out.
    Watch->run(moveTo(98, {27, 57}));
    clock = every(1, [this] { TimerMain_CallDecrease(); });
    for (const Ref<Fish>& fish : school) fish->wake();
}

void Fish_Catch::TimerMain_CallDecrease() {
    // The last second waits for a winning fish that is already falling.
    if (SecondsLeft == 1 && dropped == FishToWin) return;
    // Seconds serve directly as a percentage because the round starts at 100: the first tick
    // leaves 99. Another length would need scaling here.
    TimeBar->percentage = --SecondsLeft;
    if (SecondsLeft == 0) LevelFailPopup();
}

void Fish_Catch::stopClock() {
    Watch->stopActions();
    clock.stop();
}

void Fish_Catch::TouchOnSprite() {
    if (touched(HomeButton)) {
        HomeButton->run(pressPulse(MinScale, 0.85f));
        HomePopup();
    } else if (touched(rod.Grip)) {
        gripped = true;
    }
}

void Fish_Catch::onTouchMoved(const Touch& touch) {
    // Stopping the clock also ends dragging, so the rod stays put once a popup has been opened.
    if (!gripped || !clock.running()) return;
    rod.follow(touch.at);

    if (hooked) {
        if (meets(*rod.HookProbe, *DropBox)) dropFish();
        return;
    }
    // If the probe meets several open mouths, the first fish in FishKinds order is taken.
    const auto biting =
        std::ranges::find_if(school, [&](const Ref<Fish>& fish) { return fish->bites(*rod.HookProbe); });
    if (biting != school.end()) catchFish(**biting);
}

void Fish_Catch::catchFish(Fish& fish) {
    CallSound("CatchFish.mp3");
    // A plain pointer is enough, since `school` holds the fish and is not changed after setUp.
    hooked = &fish;
    rod.hook(fish);
    if (Fish_Catch_Index_FirstTime == 0) {
        Fish_Catch_Index_FirstTime = 1;
        showHint(HintAtFish, HintAtBasket, 1.2f);
    }
}

void Fish_Catch::dropFish() {
    CallSound("Topli.mp3");
    Hand->stopActions();
    Hand->visible = false;
    // `hooked` stays set while the fish falls, so another move over the basket would count it
    // twice if touches were still on.
    TouchEnable(false);
    // Counted before the fall ends, so that the clock can tell a winning fish is on its way. The
    // label waits for BasketFish.
    ++dropped;
    rod.unhook([this] { BasketFish(); });
}

void Fish_Catch::BasketFish() {
    // Clears `hooked` so that the next drag looks for a bite again, and starts the fish's stay in
    // the basket.
    std::exchange(hooked, nullptr)->landIn(*Basket);
    TouchEnable(true);
    ScoreLabel->setText(scoreText(dropped, FishToWin));
    if (dropped == FishToWin) LevelCmpltPopup();
}

void Fish_Catch::LevelFailPopup() {
    stopClock();
    popup.openLevelFailed(HomePopup, [this] { playAgain(); });
}

void Fish_Catch::LevelCmpltPopup() {
    stopClock();
    const auto again = [this] { playAgain(); };
    // The same restart serves both of the last two actions.
    popup.openLevelComplete(StarRating::forSecondsLeft(SecondsLeft), HomePopup, again, again);
}

void Fish_Catch::playAgain() {
    CallSound(ToolClick);
    SceneManager::OnFish_Catch();
    popup.close();
}

void Fish_Catch::HomePopup() {
    CallSound(ToolClick);
    SceneManager::OnChooseBunch();
}

} // namespace game
