#pragma once

#include "game/app/NoRepeatHistory.h"
#include "game/matching/DragLayer.h"
#include "game/matching/JigsawBoards.h"

namespace game {

/// A jigsaw of `Puzzle_Index` pieces, four or six. It shows the picture after `Level_Index`, and then each in turn.
class Puzzle_4_6_Screen : public DragLayer {
public:
    Puzzle_4_6_Screen();

private:
    bool setUp() override;
    void addBoard();
    void PlayAgain_Call();
    void SetAnswer_Position_Call();

    void TouchOnSprite() override;
    void OnBackKey() override;

    std::span<const Ref<Sprite>> looseItems() const override { return Pieces; }
    void onPick(int piece) override;
    void onCarry(int piece, Vec2 finger) override;
    bool fits(int piece) const override;
    void onPlaced(int piece) override;
    void onMissed(int piece) override;

    void CallPartical_Box(Vec2 boardPoint, const std::string& definition);
    void Random_Sound();
    void Completed_Call();

    const JigsawBoard& jigsaw;
    NoRepeatHistory layoutHistory;
    int praiseCursor = 0;

    Ref<Sprite> Background, HomeButton, Board;
    std::vector<Ref<Sprite>> Pieces;
    std::vector<DropTarget> Cells; ///< Small and unseen while free; a filled one shows its piece in the picture.
    DragProxy Proxy;
};

} // namespace game
