#pragma once

#include "game/app/NoRepeatHistory.h"
#include "game/matching/DragLayer.h"
#include "game/matching/SizeStages.h"

namespace game {

/// A medium, a large and a small animal go into the homes of their sizes, in five stages that come round in turn.
class Sorted_By_Size : public DragLayer {
public:
    Sorted_By_Size() : DragLayer(DropTest::AtEachMove) {}

    void onTouchEnded(const Touch& touch) override;

private:
    static constexpr int Sizes = 3;

    /// Kept in the animal's opacity. Only the first animal is ever `StageFinished`.
    enum AnimalState { Waiting = 255, Dragged = 254, Placed = 253, StageFinished = 252 };

    bool setUp() override;
    void Load_All();
    void addPond();
    Ref<Sprite> addStanding(const std::string& picture, Vec2 design, float size, int z);
    void Position();
    void letSwim(int item);

    void TouchOnSprite() override;
    std::span<const Ref<Sprite>> looseItems() const override { return animals; }
    bool canPick(int item) const override { return animals[item]->opacity == Waiting; }
    void onPick(int item) override;
    void onCarry(int item, Vec2 finger) override;
    bool fits(int item) const override;
    void onPlaced(int item) override;
    void settle(int item);
    void onMissed(int item) override;

    void CallPartical(Vec2 at, const std::string& definition);
    void Completed_Call();

    const SizeStage& current() const { return SizeStages[stageIndex]; }
    Vec2 aboveHome(int item, Lift lift) const;

    Ref<Sprite> Background, HomeButton;
    std::vector<Ref<Sprite>> stagePieces; ///< All that goes when the stage does.
    std::array<Ref<Sprite>, Sizes> homes, animals;
    std::array<DropTarget, Sizes> targets;
    DragProxy proxy;
    NoRepeatHistory layoutHistory{4};
    int stageIndex = 0;
};

} // namespace game
