#pragma once

#include "game/app/Basics.h"

namespace game {

/// Balloon k, counted from 0, floats in slot k modulo this.
inline constexpr int BalloonSlots = 10;

/// The number of each balloon's picture, A to Z.
inline constexpr int BalloonColours[]{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 3, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 2, 3, 4, 5, 6};

struct BalloonPlace {
    Vec2 entry; ///< Above the window.
    Vec2 rest;
};

inline constexpr BalloonPlace BalloonPlaces[BalloonSlots]{
    {{125, 750}, {125, 200}}, {{275, 750}, {275, 250}}, {{425, 750}, {405, 150}},   {{575, 750}, {555, 200}},
    {{725, 750}, {720, 220}}, {{875, 750}, {875, 150}}, {{1025, 750}, {1025, 200}}, {{175, 750}, {175, 390}},
    {{375, 750}, {425, 320}}, {{875, 750}, {875, 320}},
};

/// Each slot's place, counted from 1.
using BalloonLayout = int[BalloonSlots];

inline constexpr BalloonLayout BalloonLayouts[]{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5, 4, 3, 2, 1, 10, 9, 8, 7, 6}, {1, 6, 2, 7, 3, 8, 4, 9, 5, 10},
    {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, {1, 2, 7, 8, 3, 4, 9, 10, 5, 6}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    {6, 7, 8, 9, 10, 1, 2, 3, 4, 5},
};

/// The seconds before each balloon sets off: A to J from the start, the others from the pop that frees their slot.
inline constexpr float BalloonPauses[]{
    0,    0.5f, 0.75f, 0, 1, 2, 0.7f, 1.6f, 3.6f, 5, // A to J
    0.5f, 0.5f, 0.5f,  0, 1, 2, 0.7f, 1.6f, 3.6f, 3, // K to T
    0,    0.5f, 0.5f,  0, 1, 2,                      // U to Z
};

/// How the balloons of a slot drift about their rest point and turn.
struct BalloonWobble {
    struct Turn {
        float pause;
        float degrees;
    };

    Vec2 legs[8];
    Turn first, second;
};

namespace drift {

inline constexpr Vec2 Rest{0, 0}, E{20, 0}, N{0, 20}, NW{-20, 20}, W{-20, 0}, SW{-20, -20};

inline constexpr BalloonWobble Wobbles[BalloonSlots]{
    {{Rest, E, N, NW, SW, E, W, NW}, {1.95f, 160}, {3.25f, -360}},
    {{E, Rest, NW, N, E, SW, NW, W}, {2.6f, -360}, {1.95f, -200}},
    {{E, N, Rest, SW, E, NW, NW, W}, {2.6f, 220}, {2.6f, -300}},
    {{NW, W, E, SW, NW, N, Rest, E}, {3.25f, 220}, {1.95f, -300}},
    {{Rest, W, N, NW, SW, E, E, NW}, {3.25f, 160}, {1.3f, -360}},
    {{Rest, E, N, NW, W, E, NW, SW}, {3.9f, 220}, {1.3f, -300}},
    {{E, Rest, NW, N, E, SW, NW, W}, {1.3f, -360}, {3.9f, -200}},
    {{SW, E, N, NW, Rest, E, W, NW}, {2.6f, 160}, {2.6f, -360}},
    {{SW, E, N, NW, Rest, E, W, NW}, {1.95f, 160}, {1.95f, -360}},
    {{SW, Rest, E, E, W, N, NW, NW}, {3.9f, 160}, {1.95f, -360}},
};

} // namespace drift
} // namespace game
