#pragma once

#include "engine/scene/Label.h"
#include "game/app/NoRepeatHistory.h"
#include "game/matching/DragLayer.h"
#include "game/puzzles/ResultPopup.h"
#include "game/puzzles/SwapPictures.h"

namespace game {

/// The swap puzzle: a run of ten pictures, each to be put right within two minutes by dropping pieces on each other.
class PuzzleScene : public DragLayer {
public:
    PuzzleScene() : DragLayer(DropTest::AtRelease) {}

private:
    bool setUp() override;
    void addBoard();
    void addCounters();
    Vec2 boardPlace(Vec2 design) const;

    void CallNextLevel();
    void scramble();
    void choosePicture();
    void showWholePicture(float seconds);
    void TimerCall();
    void endPlay();

    void TouchOnSprite() override;
    std::span<const Ref<Sprite>> looseItems() const override { return Pieces; }
    void onPick(int piece) override;
    void onCarry(int piece, Vec2 finger) override;
    bool fits(int piece) const override { return partnerOf(piece).has_value(); }
    void onPlaced(int piece) override;
    void onMissed(int piece) override;
    std::optional<int> partnerOf(int piece) const;
    void putDown(int piece, Vec2 cell, float wobble);

    bool InPlace(int piece) const;
    bool allInPlace() const;
    void PuzzleComplt();
    void IsScore();

    void GameOverPopup();
    void PuzzleCmpltPopup();
    void LevelCmpltPopup();
    void goNextPuzzle();
    static void Restart();

    std::array<Ref<Sprite>, SwapPieceCount> Pieces, CellMarkers;
    std::array<DropTarget, SwapPieceCount> PieceMarkers; ///< Each stays on the cell that its piece has.
    DragProxy Proxy;
    Ref<Sprite> FullPicture, HintButton, HomeButton;
    Ref<Label> TimerLabel, ScoreLabel;
    ResultPopup popup{*this, ResultPopup::Game::SwapPuzzle};

    NoRepeatHistory PictureHistory{SwapPictures.size()};
    RunHandle clock; ///< Runs for as long as the picture is in play.
    int TimerCount = 0;
    int SolvedCount = 0;
    int SwapCount = 0;
};

} // namespace game
