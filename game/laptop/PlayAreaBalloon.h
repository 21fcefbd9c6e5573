#pragma once

#include "engine/scene/Label.h"
#include "game/app/NoRepeatHistory.h"
#include "game/laptop/LaptopBoard.h"

namespace game {

/// Three waves of ten letter balloons rise from behind ten keys. A key pops the balloon with its letter.
class PlayAreaBalloon : public LaptopBoard {
    static constexpr int BalloonCount = 10;

    bool setUp() override;
    void addBalloons();
    void addEndPopup();

    void Load(int wave); ///< Shuffles the keys, gives them and the balloons the wave's letters, and starts it.
    void Call_Balloon();
    void endWave();
    void endGame();

    void TouchOnSprite() override;
    void onTouchEnded(const Touch& touch) override;
    void popIfInReach(Sprite& balloon);

    // Key k, balloon k and label k belong together.
    std::vector<Ref<Sprite>> Balloons;
    std::vector<Ref<Label>> BalloonLabels;
    NoRepeatHistory ShuffleHistory{BalloonCount};
    NoRepeatHistory LaunchHistory{BalloonCount};
    int BalloonWave = 1;
    int PoppedCount = 0;

    Ref<Sprite> EndDimmer, EndPopup, PopupHomeButton, PopupRefreshButton;
    std::vector<Ref<Sprite>> GoldStars;
    Ref<Label> EndLabel;
};

} // namespace game
