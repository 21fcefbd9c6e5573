#pragma once

#include "game/tracing/Stroke.h"

#include <array>

namespace game {

/// The centre of the picture in whose units the digits are drawn.
inline constexpr Vec2 DigitCentre{304, 228};

inline Stroke zeroFrom(float degrees) { return arc({304, 229}, {110, 173}, degrees, degrees + 360); }

/// The digits 0 to 9 as a hand writes them. None may begin much past its first checkpoint in `DigitLayout`, or a
/// finger that is a little off would never start it.
inline const Figure& digitFigure(int digit) {
    // clang-format off
    static const std::array<Figure, 10> figures{{
        {zeroFrom(88)},
        {pen({{304, 402}, {304, 56}})},
        {pen({{198, 311, 80}, {300, 400, East}, {398, 306, South}, {342, 214, -136}, {198, 62}, {410, 62}})},
        {pen({{207, 334, 68}, {300, 402, East}, {388, 325, South}, {290, 246, West}, {268, 246}, {292, 246, East},
              {405, 152, South}, {300, 57, West}, {198, 146, 100}})},
        {pen({{369, 400}, {192, 149}, {416, 149}}), pen({{369, 400}, {369, 56}})},
        {pen({{232, 398}, {214, 240}}),
         pen({{214, 240, 36}, {304, 272, East}, {403, 166, South}, {298, 57, West}, {198, 128, 112}}),
         pen({{232, 398}, {398, 398}})},
        {pen({{396, 354, 122}, {312, 402, West}, {201, 250, South}, {201, 164, South}, {305, 57, East},
              {408, 163, North}, {305, 266, West}, {201, 164, South}})},
        {pen({{198, 398}, {408, 398}}), pen({{408, 398, -125}, {264, 56, -98}})},
        {pen({{304, 402, West}, {214, 326, South}, {304, 246, -12}, {406, 150, South}, {304, 57, West},
              {202, 150, North}, {304, 246, 12}, {394, 326, North}, {304, 402, West}})},
        {pen({{403, 286}, {403, 298, North}, {302, 402, West}, {201, 301, South}, {302, 200, East}, {403, 298, North},
              {403, 298, South}, {403, 214, South}, {298, 57, West}, {209, 114, 120}})},
    }};
    // clang-format on
    return figures[digit];
}

} // namespace game
