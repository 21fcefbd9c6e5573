#pragma once

#include "game/app/SceneLayer.h"
#include "game/matching/BalloonTables.h"

#include <array>

namespace game {

/// Letter balloons float down, ten at a time, to be popped from A to Z. Balloons are numbered from 0.
class Tapping_Object : public SceneLayer {
    static constexpr int Letters = 26;

    bool setUp() override;
    void BalloonFlyIn(int k);
    void Balloon_Call(int k);

    void TouchOnSprite() override;
    void pop(int k);
    void Letter_Show_Call();
    static void Letter_Show_Call1() { CallSound("bomb.mp3"); }
    void CallPartical(Vec2 at, const std::string& definition);
    void Completed_Call();
    static void Completed_Call_1();

    Ref<Sprite> HomeButton;
    std::array<Ref<Sprite>, Letters> balloons; ///< A popped one is hidden, so the first that is visible is next.
    std::array<Ref<Sprite>, Letters> letters;
    std::array<Vec2, BalloonSlots> restPoints{};
    Vec2 poppedAt{};
};

} // namespace game
