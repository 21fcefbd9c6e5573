#pragma once

#include "game/laptop/LaptopBoard.h"

namespace game {

/// A keypad that shows and speaks the numbers from 11 to 100, ten to a page.
class Number_11_To_100 : public LaptopBoard {
    bool setUp() override;
    void onUncovered() override;
    Ref<Sprite> addSideButton(const std::string& picture, Vec2 design, float pause);

    void TouchOnSprite() override;
    void onTouchEnded(const Touch& touch) override;
    void leaveBy(Sprite& button);
    void turnPage(Sprite& arrow, int step);

    void ColorRandom(); ///< Lays out the page.
    void Set_Value_Call(int key);
    void ReSet_Value_Call();
    void display(int number);
    void placeDigits(int key, bool pressed);
    int numberOf(int key) const { return 10 * DecadePage + key + 1; }

    int DecadePage = 1;
    Ref<Sprite> PreviousArrow, NextArrow, DisplayTens, DisplayOnes, TracingButton, CountingButton;
};

} // namespace game
