/*
 * Holds the strokes of the numbers 1 to 20, the checkpoints along them and the pace of the hand
 * that demonstrates them. Digit shapes are moved into place and written() spreads checkpoints
 * along their strokes, except for 1, 4 and 11, which list theirs point by point. Paces refer to
 * points by index, so a change to the counts needs a change to the paces. The table is built on
 * the first call of numberItem, which does not check its argument: the caller must keep to 1 to
 * 20.
 */
#pragma once

#include "game/tracing/DigitFigures.h"

namespace game {

// The row of labels in Number_Tracing has this size too. An array with too few entries is filled
// up with empty ones without an error, so extend both lists along with it.
inline constexpr int LastNumberItem = 20;

/// A number as it stands on the screen, in design units.
struct Writing {
    Figure figure;
    std::vector<Vec2> checkpoints; ///< In writing order.
};

/// The legs of the hand's walk that lead up to a checkpoint.
struct Pace {
    // Index of the last point reached at this speed. For 10, {0, 1}, {4, 0.5}, {5, 1.25}, {23,
    // 0.25} means 1 s to point 0, 0.5 s to each of 1 to 4, 1.25 s across to the zero, and 0.25 s
    // to each point after that.
    int upTo;
    float seconds;
};

struct NumberItem {
    Writing writing;
    std::vector<Pace> paces;    ///< The first is the lead-in to checkpoint 0.
    // Empty for all numbers but 1. When it is set, the paces count its points instead of the
    // checkpoints.
    std::vector<Vec2> handPath; ///< Where the hand does not walk the checkpoints.
};

/// Spreads so many checkpoints along each stroke. One that goes on from the last shares the checkpoint between them.
inline Writing written(Figure figure, const std::vector<int>& counts) {
    std::vector<Vec2> checkpoints;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        // A stroke that begins exactly where the last one ended is cut into one step more, and its
        // first point is dropped, so that it still adds counts[i] points. For 3, {5, 24} gives 5
        // and then 25 - 1, which makes 29 and a last index of 28.
        const int shared = i > 0 && figure[i].front() == figure[i - 1].back() ? 1 : 0;
        const std::vector<Vec2> points = spreadAlong(figure[i], counts[i] - 1 + shared);
        checkpoints.insert(checkpoints.end(), points.begin() + shared, points.end());
    }
    return {std::move(figure), std::move(checkpoints)};
}

/// A digit with its middle at `x`, at that share of its width.
inline Figure digitAt(int digit, float x, float width = 1) {
    Figure figure = digit == 0 ? Figure{zeroFrom(60)} : digitFigure(digit);
    // The width squeezes the digit about its centre and leaves the height alone. At x 614 and
    // width 0.86, a point 100 to the right of the centre lands at 614 + 86 = 700.
    for (Stroke& stroke : figure)
        for (Vec2& point : stroke) point = (point - DigitCentre) * Vec2(width, 1) + Vec2(x, 312);
    return figure;
}

inline Writing single(int digit, const std::vector<int>& counts) { return written(digitAt(digit, 568), counts); }

inline Writing twoDigits(Figure left, const Figure& right, const std::vector<int>& counts) {
    // The left digit is written first, so counts must list its strokes before those of the right
    // one.
    left.insert(left.end(), right.begin(), right.end());
    return written(std::move(left), counts);
}

inline Writing teen(int units, const std::vector<int>& counts) {
    return twoDigits(digitAt(1, 428), digitAt(units, 614, 0.86f), counts);
}

/// The exercise for a number from 1 to 20.
inline const NumberItem& numberItem(int number) {
    // clang-format off
    static const Writing one{{pen({{571, 478}, {571, 146}})}, {{571, 471}, {571, 345}, {571, 245}, {571, 155}}};
    static const Writing three = written(
        {pen({{480, 442, 52}, {568, 488, East}, {631, 471, -36}}),
         pen({{631, 471, -36}, {659, 412, South}, {558, 330, West}, {536, 330}, {560, 330, East}, {673, 235, South},
              {566, 140, West}, {466, 208, 112}})},
        {5, 24});
    // Points 0 to 12 follow the bent stroke and 13 to 17 the upright, so the pace {13, 1} below is
    // the jump between them.
    static const Writing four{
        {pen({{631, 486}, {446, 237}, {696, 237}}), pen({{631, 486}, {631, 134}})},
        {{629.8966f, 487.72354f}, {589.9624f, 441.7992f}, {554.0216f, 393.87808f}, {512.09064f, 341.96356f},
         {464.16956f, 278.06876f}, {456.1827f, 254.10825f}, {470.15967f, 240.13124f}, {490.12683f, 236.13782f},
         {554.0216f, 234.14111f}, {601.9427f, 236.13782f}, {645.87036f, 236.13782f}, {697.78485f, 238.13454f},
         {689.798f, 236.13782f}, {631.8934f, 453.77942f}, {631.8934f, 393.87808f}, {631.8934f, 310.01617f},
         {631.8934f, 238.13454f}, {631.8934f, 120.279205f}}};
    static const Writing eleven{
        {pen({{456, 486}, {456, 136}}), pen({{682, 486}, {682, 136}})},
        {{456.1827f, 485.72684f}, {456.1827f, 411.84848f}, {456.1827f, 314.0096f}, {456.1827f, 236.13782f},
         {456.1827f, 122.275925f}, {681.8111f, 489.72028f}, {681.8111f, 385.89124f}, {681.8111f, 308.01944f},
         {681.8111f, 232.14441f}, {681.8111f, 122.26604f}}};

    // The last upTo must be the last index of the path: 14 has 5 + 11 + 5 = 21 points and ends at
    // 20. A larger one would make the walk read past the path, a smaller one would cut it short.
    static const std::array<NumberItem, LastNumberItem> items{{
        {one, {{1, 1.4f}}, {{571, 471}, {571, 125}}},
        {single(2, {23}), {{22, 0.25f}}},
        {three, {{0, 1}, {28, 0.25f}}},
        {four, {{0, 1}, {1, 0.255f}, {2, 0.5f}, {4, 0.6f}, {8, 0.25f}, {9, 0.5f}, {10, 0.255f}, {12, 0.25f}, {13, 1},
                {17, 0.255f}}},
        {single(5, {2, 17, 2}), {{1, 1}, {18, 0.25f}, {20, 1}}},
        {single(6, {25}), {{0, 1}, {24, 0.25f}}},
        {single(7, {5, 8}), {{0, 1}, {12, 0.255f}}},
        {single(8, {32}), {{31, 0.25f}}},
        {single(9, {27}), {{0, 1}, {26, 0.25f}}},
        {teen(0, {5, 19}), {{0, 1}, {4, 0.5f}, {5, 1.25f}, {23, 0.25f}}},
        {eleven, {{0, 1}, {4, 0.5f}, {5, 1}, {9, 0.5f}}},
        {teen(2, {5, 20}), {{0, 2}, {4, 0.5f}, {5, 1.25f}, {24, 0.25f}}},
        {teen(3, {5, 23}), {{0, 1.6f}, {4, 0.5f}, {5, 1.25f}, {27, 0.25f}}},
        {teen(4, {5, 11, 5}), {{0, 1.6f}, {4, 0.5f}, {5, 1.25f}, {9, 0.5f}, {12, 0.25f}, {20, 0.5f}}},
        {teen(5, {5, 4, 13, 4}), {{0, 1.6f}, {4, 0.5f}, {5, 1.25f}, {21, 0.25f}, {22, 1.25f}, {25, 0.25f}}},
        {teen(6, {5, 22}), {{0, 1.1f}, {4, 0.5f}, {5, 1.25f}, {26, 0.25f}}},
        {teen(7, {5, 4, 8}), {{0, 1.25f}, {4, 0.5f}, {5, 1.25f}, {10, 0.5f}, {16, 0.25f}}},
        {teen(8, {5, 25}), {{0, 1.1f}, {4, 0.5f}, {5, 1.25f}, {29, 0.25f}}},
        {teen(9, {6, 27}), {{0, 1.1f}, {5, 0.5f}, {6, 1.25f}, {21, 0.25f}, {23, 0.2f}, {32, 0.25f}}},
        {twoDigits(digitAt(2, 459, 0.7f), digitAt(0, 679, 0.65f), {22, 23}),
         {{0, 1.1f}, {21, 0.25f}, {22, 1.5f}, {44, 0.25f}}},
    }};
    // clang-format on
    return items[number - 1];
}

} // namespace game
