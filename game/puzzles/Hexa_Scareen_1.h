#pragma once

#include "game/puzzles/SlicePuzzle.h"

namespace game {

/// The hexagon shape that `Level_Index` names, with its pieces offered three at a time.
class Hexa_Scareen_1 : public SlicePuzzle {
public:
    Hexa_Scareen_1() : SlicePuzzle(2) {}

private:
    bool setUp() override;
    void TouchOnSprite() override;
    void OnBackKey() override;
    void Load_All_Call(int shape);
    void Opacity_Animation_Call() override;
    void offerMore() override;
    void Completed_Call() override;

    Ref<Sprite> NextButton;
    Ref<Sprite> FinishedPicture;
};

} // namespace game
