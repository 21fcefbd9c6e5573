/*
 * Declares a round in which dragged objects are matched by index: a drop counts when the proxy
 * meets the target with the object's own number. Objects and targets therefore have to keep one
 * common order.
 */
#pragma once

#include "game/app/NoRepeatHistory.h"
#include "game/matching/DragLayer.h"

#include <array>

namespace game {

/// Three objects go onto the frames that show their shapes. Object k belongs to frame k.
class Shape_Screen : public DragLayer {
public:
    Shape_Screen() : DragLayer(DropTest::AtEachMove) {}

private:
    static constexpr int Pairs = 3;

    /// Kept in the object's opacity.
    enum ObjectState { Waiting = 255, Dragged = 254, Placed = 252 };

    bool setUp() override;
    void Call_Random_Shape();
    void Call_Random_Possition();
    void Call_Object_Animation(Sprite& object);
    void Call_Object_Cont_Anim(Sprite& object);

    void TouchOnSprite() override;
    std::span<const Ref<Sprite>> looseItems() const override { return objects; }
    void onPick(int item) override;
    void onCarry(int item, Vec2 finger) override;
    // The proxy is measured rather than the object, and against one target only, so a drop over
    // another frame is a miss. `item` is used as an index unchecked and has to be 0 to 2.
    bool fits(int item) const override { return meets(*proxy, *targets[item]); }
    void onPlaced(int item) override;
    void onMissed(int item) override;

    void Shape_On_Board(int item);
    void CallPartical(Vec2 frameTop, const std::string& definition);
    void Completed_Call();

    Ref<Sprite> HomeButton, dragCopy;
    std::array<Ref<Sprite>, Pairs> frames, shapes, objects, shadows;
    std::array<DropTarget, Pairs> targets;
    DragProxy proxy;
    NoRepeatHistory arrangementHistory{5};
    bool roundEnded = false;
};

} // namespace game
