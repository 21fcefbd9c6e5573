#pragma once

#include "game/tracing/TracingLayer.h"
#include "game/tracing_21_100/DigitSlot.h"

namespace game {

/// Tracing one of the numbers 21 to 100, digit by digit. Every number and every page of labels has a screen of its own.
class Number_Trace_21_100 : public TracingLayer {
    bool setUp() override;
    void addNumberPage();
    void CallMainMenu();

    void onTouchBegan(const Touch& touch) override;
    void TouchOnSprite() override;
    void turnPageOn();
    void turnPageBack();
    void onUncovered() override;

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void Call_Second_Letter_HandAnimation() { Slots[1].demonstrate(0.45f); }
    void finishNumber();
    void Compeleted_Call();
    void CallPartical(Vec2 position, const std::string& file);
    void AlertScreen();

    bool painting() const { return ActiveSlot < Slots.size(); }
    Color PaintColor() const { return palette.PaletteColor().value_or(Black); }

    int number = 0;
    std::vector<DigitSlot> Slots; ///< From the left; none for a number outside 21 to 100.
    std::size_t ActiveSlot = 0;   ///< Past the last slot once the number is done.
    Ref<Sprite> Background, Panel, BackButton, LeftArrow, RightArrow;
    std::vector<Ref<Label>> PageLabels;
};

} // namespace game
