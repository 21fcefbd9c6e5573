#pragma once

#include "game/tracing/CheckpointTracing.h"
#include "game/tracing/LetterStand.h"
#include "game/tracing/MarkerWalk.h"
#include "game/tracing/TracingLayer.h"

namespace game {

/// Tracing the capitals on a chalkboard. The stand changes the letter in place; a finished one opens a fresh screen.
class Learn_Part2_Trace : public TracingLayer {
    bool setUp() override;
    void addBirds();
    void addBoard();
    void CallNextLevel();
    void ShowTextStand();

    void TouchOnSprite() override;
    void turnStand(int step);
    void onTouchMoved(const Touch& touch) override;

    void CallEnded();
    void FillColortoAll();
    void CallPartical(Vec2 point, const std::string& file);
    void AlertScreen();

    int letter = 1; ///< The one on the board.
    CheckpointTracing tracing;
    MarkerWalk walk;
    LetterStand stand;
    RunHandle completionCheck, comingFill;
    Ref<Sprite> Background, HomeButton, Bird1, Bird3, Bird4;
    Ref<Sprite> LetterBoard, DottedGuide, LetterPicture, LetterShadow, BoardBase, BoardFrame;
};

} // namespace game
