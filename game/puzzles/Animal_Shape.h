#pragma once

#include "game/puzzles/SlicePuzzle.h"

namespace game {

/// Ten animals, one after another, each with all its slices scattered round it.
class Animal_Shape : public SlicePuzzle {
public:
    Animal_Shape() : SlicePuzzle(17) {}

private:
    bool setUp() override;
    void TouchOnSprite() override;
    void Load_All_Call();
    void Completed_Call() override;
    void Completed_Call_1() { Load_All_Call(); }

    Ref<Sprite> FinishedPicture;
};

} // namespace game
