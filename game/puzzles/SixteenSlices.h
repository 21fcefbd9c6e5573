#pragma once

#include "game/app/Basics.h"

#include <array>

namespace game {

// All the sixteen-piece pictures are cut and laid out alike. These are board points.
// clang-format off
inline constexpr std::array<Vec2, 16> SixteenSlots{{
    {87, 438},  {204, 459}, {368, 438}, {485, 459},
    {111, 336}, {227, 358}, {393, 337}, {508, 358},
    {87, 191},  {203, 213}, {369, 191}, {484, 212},
    {111, 89},  {227, 109}, {392, 89},  {509, 110},
}};

/// A column on each side of the picture, which holds one half of the pieces at a time.
inline constexpr std::array<Vec2, 8> TraySpots{{
    {-125, 490}, {-125, 332}, {-125, 174}, {-125, 16},
    {735, 515},  {735, 357},  {735, 199},  {735, 41},
}};
// clang-format on

} // namespace game
