#pragma once

#include "game/puzzles/SlicePuzzle.h"

namespace game {

/// A jigsaw of sixteen pieces: first the upper half, shuffled, then the lower.
class Puzzle_16_Block : public SlicePuzzle {
public:
    Puzzle_16_Block() : SlicePuzzle(17) {}

private:
    bool setUp() override;
    void TouchOnSprite() override;
    void Load_All_Call();
    void RandomPosition_Call(int firstPiece, float growSeconds);
    void Opacity_Animation_Call() override;
    void offerMore() override;
    void Completed_Call() override;
    static void Completed_Call_1();

    int PlacedCount = 0;
};

} // namespace game
