#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/app/SceneLayer.h"
#include "game/matching/JigsawBoards.h"

namespace game {

/// Chooses a jigsaw: its size on a board with two pictures, then its picture from that size's scrolling row.
class Cnt_ChooseBunch : public SceneLayer {
    struct PuzzleSize {
        const JigsawBoard& jigsaw;
        float choiceX;                  ///< On the size board.
        float stripMargin;              ///< Added to the width of the row's strip.
        std::vector<float> pageOffsets; ///< The row's offset for each three pictures.
        Ref<Sprite> Choice;
        Ref<ScrollView> Row; ///< Made when it is first shown: its pictures are slow to load.
    };

    bool setUp() override;
    void addChoice(PuzzleSize& option);
    void addRow(PuzzleSize& option);
    void showSizeBoard();
    void showRow(PuzzleSize& option);
    void showLastPlayed();

    void TouchOnSprite() override;
    void choose(PuzzleSize& option);

    Ref<Sprite> Background, SizeBoard, SettingsButton, HomeButton;
    PuzzleSize four{
        .jigsaw = FourPieceBoard, .choiceX = 200, .stripMargin = 50, .pageOffsets = {-100, -2050, -4100, -6150}};
    PuzzleSize six{.jigsaw = SixPieceBoard, .choiceX = 570, .stripMargin = 0, .pageOffsets = {-250, -2450, -4900}};
};

} // namespace game
