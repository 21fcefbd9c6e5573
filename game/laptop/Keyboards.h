/*
 * Describes the toy keyboards as rows and expands them into single points, whose place in the list
 * serves the boards as the key's index.
 */
#pragma once

#include "game/app/Basics.h"

#include <span>

namespace game {

/// Evenly spaced design points, from the left.
struct Row {
    int count = 0;
    Vec2 first{};
    float pitch = 0;
};

// Goes row by row, so in the `LetterKeyboard` point 9 opens the second row at {312, 180} and
// belongs to j.
inline std::vector<Vec2> pointsOf(std::span<const Row> rows) {
    std::vector<Vec2> points;
    for (const Row& row : rows)
        for (int i = 0; i < row.count; ++i) points.push_back(row.first + Vec2(static_cast<float>(i) * row.pitch, 0));
    return points;
}

// 8 + 8 + 8 + 2 makes 26 keys, as many as the `LetterKeyboard` needs.
inline constexpr Row PlaceholderKeyboard[]{
    {8, {220, 310}, 80}, {8, {220, 270}, 80}, {8, {220, 230}, 80}, {2, {460, 190}, 80}};
inline constexpr Row LetterKeyboard[]{{9, {312, 245}, 64}, {9, {312, 180}, 64}, {8, {346, 115}, 64}};
inline constexpr Row NumberKeyboard[]{{7, {320, 242}, 84}, {7, {300, 179}, 92}, {6, {320, 112}, 97}};
inline constexpr Row TenKeyKeyboard[]{{5, {342, 208}, 110}, {5, {344, 122}, 110}};
inline constexpr Row VehicleKeyboard[]{{5, {325, 175}, 120}};

/// The lower-case letter on a key of the `LetterKeyboard`.
constexpr char letterOfKey(int index) { return static_cast<char>('a' + index); }

} // namespace game
