#pragma once

#include "game/app/NoRepeatHistory.h"
#include "game/matching/DragLayer.h"
#include "game/matching/PictureHalves.h"

namespace game {

/// Six boxes show half a picture each, and the other halves wait in a tray. Piece k completes box k.
class JointPicture : public DragLayer {
public:
    JointPicture() : DragLayer(DropTest::AtEachMove) {}

private:
    bool setUp() override;
    Ref<Sprite> addMarker(int z);
    void Load_All_Item();
    void loadPair(int pair);
    void Position_Call();

    void TouchOnSprite() override;

    std::span<const Ref<Sprite>> looseItems() const override { return Pieces; }
    void onPick(int pair) override;
    void onCarry(int pair, Vec2 finger) override;
    bool fits(int pair) const override;
    void onPlaced(int pair) override;
    void onMissed(int pair) override;

    void showWhole(int pair);
    void CallPartical(Vec2 at, const std::string& definition);
    void Completed_Call();
    void Call_Full_Partical();

    Ref<Sprite> Background, HomeButton, Tray;
    std::vector<Ref<Sprite>> Pieces;
    std::vector<Ref<Sprite>> Boxes; ///< Each is named after its picture.
    std::vector<DropTarget> Targets;
    DragProxy Proxy;

    std::vector<NoRepeatHistory> pictureHistories;
    NoRepeatHistory layoutHistory{PictureHalves::TrayLayouts.size()};
};

} // namespace game
