/*
 * Holds the layout of the eight hexagon puzzles as plain data. A shape number from 1 to 8 picks
 * the entry at that number less one, and within an entry the piece's index ties together its slot,
 * its tray scale and its picture, whose file number is one higher. Reordering one list without the
 * others would therefore mismatch the pieces.
 */
#pragma once

#include "game/app/Basics.h"

#include <array>

namespace game {

/// How a hexagon shape is cut and offered, in board points.
struct HexagonSlices {
    // The length of this list sets how many pieces the shape has, from 7 to 12 here. It needs at
    // least three, one for each tray spot.
    std::vector<Vec2> slots;
    // In piece order: in the fifth shape, piece 0 starts at (810, 420). Later pieces take over
    // whichever spot is emptied.
    std::array<Vec2, 3> traySpots; ///< Where the first three pieces start.
    // Read with the slot's index and no bounds check, so it must be as long as `slots`.
    std::vector<float> trayScales; ///< One for each piece.
    bool wideTargets = false;      ///< A piece may be dropped anywhere on its slice, not only near the middle.
};

// The silhouette and the finished picture are both placed here on the board, so the slots have to
// agree with it.
inline constexpr Vec2 HexagonCentre{315, 277};

// clang-format off
inline const std::array<HexagonSlices, 8> HexagonShapes{{
    {.slots = {{359, 278}, {446, 156}, {226, 131}, {139, 252}, {225, 400}, {272, 276}, {446, 377}},
     .traySpots = {{{840, 140}, {750, 270}, {810, 440}}},
     .trayScales = {0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f}},
    {.slots = {{253, 109}, {445, 126}, {445, 239}, {446, 335}, {478, 448}, {349, 427},
               {154, 444}, {154, 315}, {218, 371}, {318, 334}, {287, 202}, {153, 183}},
     .traySpots = {{{840, 140}, {750, 270}, {810, 440}}},
     .trayScales = {0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f}},
    {.slots = {{431, 210}, {471, 321}, {394, 388}, {277, 433}, {275, 122}, {315, 211}, {156, 210}, {199, 366}},
     .traySpots = {{{840, 127}, {810, 440}, {745, 280}}},
     .trayScales = {0.7f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f}},
    {.slots = {{240, 143}, {158, 253}, {356, 429}, {158, 386}, {471, 319}, {315, 342}, {471, 144}, {356, 209}},
     .traySpots = {{{840, 127}, {810, 440}, {745, 280}}},
     .trayScales = {0.7f, 0.6f, 0.7f, 0.7f, 0.6f, 0.7f, 0.7f, 0.55f}},
    {.slots = {{410, 151}, {337, 319}, {148, 359}, {315, 441}, {481, 358}, {245, 236}, {269, 152}},
     .traySpots = {{{810, 420}, {840, 110}, {730, 270}}},
     .trayScales = {0.725f, 0.7f, 0.7f, 0.7f, 0.6f, 0.7f, 0.7f},
     .wideTargets = true},
    {.slots = {{432, 153}, {480, 236}, {221, 359}, {362, 399}, {385, 317}, {151, 194}, {268, 152}},
     .traySpots = {{{810, 420}, {840, 130}, {730, 270}}},
     .trayScales = {0.725f, 0.7f, 0.7f, 0.7f, 0.6f, 0.6f, 0.7f}},
    {.slots = {{123, 373}, {220, 373}, {335, 373}, {464, 179}, {410, 212}, {87, 210},
               {447, 406}, {504, 338}, {182, 209}, {278, 176}, {332, 274}},
     .traySpots = {{{840, 140}, {750, 270}, {810, 440}}},
     .trayScales = {0.8f, 0.8f, 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f}},
    {.slots = {{133, 242}, {216, 240}, {213, 381}, {538, 347}, {457, 209},
               {274, 171}, {376, 242}, {435, 383}, {336, 378}},
     .traySpots = {{{840, 110}, {810, 440}, {745, 280}}},
     .trayScales = {0.7f, 0.75f, 0.75f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}},
}};
// clang-format on

} // namespace game
