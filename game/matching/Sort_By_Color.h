#pragma once

#include "game/app/NoRepeatHistory.h"
#include "game/matching/DragLayer.h"

#include <array>

namespace game {

/// A yellow, a red and a green object go from the shelf into the boxes of their colours. Four rounds fill the boxes.
class Sort_By_Color : public DragLayer {
public:
    Sort_By_Color() : DragLayer(DropTest::AtEachMove) {}

private:
    enum Colour { Yellow, Red, Green, Colours };

    /// Two sets of objects take turns on the shelf.
    enum Set { A, B, Sets };

    static constexpr int Variants = 4;

    struct Box {
        Ref<Sprite> body;
        std::array<Ref<Sprite>, Variants> contents;
        DropTarget target;
        NoRepeatHistory history{Variants};
        int variant = 1; ///< Of this round's object, from 1.
        int sorted = 0;  ///< In this game.
    };

    bool setUp() override;
    void addBox(int colour, Vec2 foot);
    void addShelf();

    void Load_All();
    void Load_Yellow_Object() { loadObject(Yellow); }
    void Load_Red_Object() { loadObject(Red); }
    void Load_Green_Object() { loadObject(Green); }
    void loadObject(Colour colour);
    void Possition_Call_UpperPart();

    void TouchOnSprite() override;
    std::span<const Ref<Sprite>> looseItems() const override { return panelObjects; }
    void onPick(int item) override;
    void onCarry(int item, Vec2 finger) override;
    bool fits(int item) const override;
    void onPlaced(int item) override;
    void onMissed(int item) override;

    void CallPartical(Vec2 boxFoot, const std::string& definition);
    void Completed_Call();
    void Completed_Call_1();

    Ref<Sprite>& panelObject(int colour, Set set) { return panelObjects[colour * Sets + set]; }
    static int colourOf(int item) { return item / Sets; }

    Ref<Sprite> HomeButton;
    DragProxy dragCopy;
    std::array<Box, Colours> boxes;
    std::array<Ref<Sprite>, int{Colours} * Sets> panelObjects;
    std::array<Vec2, Colours> slots{};
    Set nextSet = A;
    int slotRotation = 0;
    int roundsFinished = 0; ///< In this game.
};

} // namespace game
