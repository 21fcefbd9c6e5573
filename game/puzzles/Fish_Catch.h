#pragma once

#include "engine/scene/Label.h"
#include "engine/widgets/BarTimer.h"
#include "game/puzzles/FishingRod.h"
#include "game/puzzles/ResultPopup.h"

namespace game {

/// The fishing game: hook open-mouthed fish and carry them to the basket, twenty of them in a hundred seconds.
class Fish_Catch : public SceneLayer {
    bool setUp() override;
    Ref<Sprite> placeCentred(const std::string& picture, Vec2 design, int z = 0);
    void addFishAndWater();
    void addClock();
    void addStartCard();
    void showHint(Vec2 from, Vec2 to, float seconds);

    void Start_Game_Call();
    void TimerMain_CallDecrease();
    void stopClock();

    void TouchOnSprite() override;
    void onTouchMoved(const Touch& touch) override;
    void catchFish(Fish& fish);
    void dropFish();
    void BasketFish();

    void LevelFailPopup();
    void LevelCmpltPopup();
    void playAgain();
    static void HomePopup();

    std::vector<Ref<Fish>> school;
    FishingRod rod;
    Ref<Sprite> HomeButton, Basket, Watch, Hand, StartSheet, StartCard;
    DropTarget DropBox;
    Ref<BarTimer> TimeBar;
    Ref<Label> ScoreLabel;
    ResultPopup popup{*this, ResultPopup::Game::Fishing};

    RunHandle clock; ///< Runs for as long as the game is on.
    float SecondsLeft = 100;
    bool gripped = false; ///< Once the grip has been touched, the rod follows every drag.
    Fish* hooked = nullptr;
    int dropped = 0; ///< The fish in the basket, and the one that may be falling into it.
};

} // namespace game
