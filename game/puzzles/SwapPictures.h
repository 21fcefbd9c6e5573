#pragma once

#include "engine/Geometry.h"

#include <array>

namespace game {

struct SwapPicture {
    const char* stem;
    int par; ///< The most swaps that still earn three stars.
};

/// In the order of `Puzzle_Index`.
inline constexpr std::array<SwapPicture, 10> SwapPictures{{
    {.stem = "Zebre", .par = 5},
    {.stem = "BTrain", .par = 5},
    {.stem = "Cow", .par = 5},
    {.stem = "Elephant", .par = 6},
    {.stem = "Hippo", .par = 8},
    {.stem = "PKids", .par = 7},
    {.stem = "Rocket", .par = 7},
    {.stem = "School", .par = 5},
    {.stem = "SBus", .par = 8},
    {.stem = "Tiger", .par = 8},
}};

inline constexpr int SwapPieceCount = 9;

/// Design points, row by row from the top left. Each piece's home is the cell of its own number.
inline constexpr std::array<engine::Vec2, SwapPieceCount> SwapCells{
    {{288, 531}, {569, 531}, {850, 531}, {288, 359}, {569, 359}, {850, 359}, {288, 186}, {569, 186}, {850, 186}}};

/// The cells, numbered from 1, on which the pieces start. No piece starts at home.
inline constexpr std::array<std::array<int, SwapPieceCount>, 9> SwapScrambles{{
    {9, 8, 7, 6, 4, 5, 3, 2, 1},
    {8, 5, 4, 3, 2, 1, 9, 6, 7},
    {2, 1, 4, 3, 6, 5, 9, 7, 8},
    {2, 3, 1, 6, 4, 5, 8, 9, 7},
    {8, 9, 1, 2, 3, 4, 5, 6, 7},
    {3, 7, 9, 5, 8, 4, 2, 1, 6},
    {5, 3, 9, 7, 6, 2, 4, 1, 8},
    {6, 5, 4, 3, 2, 1, 9, 7, 8},
    {9, 7, 5, 3, 1, 8, 6, 4, 2},
}};

} // namespace game
