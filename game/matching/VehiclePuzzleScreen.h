#pragma once

#include "game/matching/DragLayer.h"

namespace game {

struct Vehicle;

/// The child drags a vehicle's parts from a panel, three at a time, onto its silhouette. Then it drives off, and a
/// fresh screen brings the next.
class VehiclePuzzleScreen : public DragLayer {
public:
    VehiclePuzzleScreen();

private:
    bool setUp() override;
    void Load_Vehicle();
    void Help_Indicator();

    void TouchOnSprite() override;
    std::span<const Ref<Sprite>> looseItems() const override { return PanelPart; }
    void onPick(int part) override;
    void onCarry(int part, Vec2 finger) override;
    bool fits(int part) const override { return slotFor(part) != nullptr; }
    void onPlaced(int part) override;
    void onMissed(int part) override;

    /// The empty slot that takes the carried part where it is now, or null.
    DropTarget slotFor(int part) const;

    void CallPartical_1(Vec2 point, const std::string& definition);
    void Completed_Call();
    void revealGroup(int firstPart);
    void Animation_Call();
    void driveOff(Node& body);
    void Next_Vehicle_Call();

    const int number;
    const Vehicle& vehicle;

    Ref<Sprite> homeButton;
    Ref<Sprite> PartsPanel;
    Ref<Sprite> craneTop;
    Ref<Sprite> silhouette;
    std::vector<Ref<Sprite>> PanelPart; ///< Shown while it waits to be picked.
    std::vector<DropTarget> SlotPiece;  ///< Hidden while the slot is empty.
    DragProxy DragPiece;
    Ref<Sprite> HintGhost;
};

} // namespace game
