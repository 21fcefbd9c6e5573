#pragma once

#include "game/tracing/LetterItems.h"
#include "game/tracing/Stroke.h"

namespace game {

/// A letter from 1 (A) to 26 (Z) as a hand writes it, in the board's units: clean lines that run through its markers.
/// The stems of I and J start at their first marker, so a short last stroke joins them to the bar.
inline const Figure& letterFigure(int letter) {
    const auto line = [](float x0, float y0, float x1, float y1) { return pen({{x0, y0}, {x1, y1}}); };
    // clang-format off
    static const std::array<Figure, LetterCount> figures{{
        /* A */ {line(351, 408, 220, 96), line(351, 408, 482, 96), line(250, 167, 452, 167)},
        /* B */ {line(253, 398, 253, 92),
                 pen({{253, 398}, {340, 398, East}, {417, 322, South}, {340, 246, West}, {253, 246}, {350, 246, East},
                      {438, 169, South}, {352, 92, West}, {253, 92}})},
        /* C */ {pen({{454, 378, 152}, {380, 396, West}, {248, 242, South}, {380, 89, East}, {454, 107, 28}})},
        /* D */ {line(231, 396, 231, 87),
                 pen({{231, 396}, {310, 396, East}, {471, 242, South}, {310, 87, West}, {231, 87}})},
        /* E */ {line(283, 397, 283, 95), line(283, 397, 432, 397), line(283, 246, 424, 246), line(283, 95, 432, 95)},
        /* F */ {line(283, 394, 283, 84), line(283, 394, 430, 394), line(283, 250, 416, 250)},
        /* G */ {pen({{456, 366, 142}, {358, 399, West}, {224, 242, South}, {358, 88, East}, {483, 215, North},
                      {483, 244}, {396, 244}})},
        /* H */ {line(229, 396, 229, 86), line(475, 396, 475, 86), line(229, 247, 475, 247)},
        /* I */ {line(351, 335, 351, 93), line(275, 398, 427, 398), line(275, 93, 427, 93), line(351, 398, 351, 335)},
        /* J */ {pen({{376, 322}, {376, 164, South}, {304, 84, West}, {248, 112, 128}}), line(298, 395, 448, 395),
                 line(376, 395, 376, 322)},
        /* K */ {line(241, 394, 241, 88), pen({{438, 394}, {286, 250}, {454, 88}})},
        /* L */ {line(264, 396, 264, 90), line(264, 90, 426, 90)},
        /* M */ {line(245, 378, 184, 114), line(245, 378, 351, 118), line(351, 118, 457, 378),
                 line(457, 378, 518, 114)},
        /* N */ {line(226, 406, 226, 84), line(226, 406, 473, 84), line(473, 84, 473, 406)},
        /* O */ {arc({351, 241}, {138, 155}, 100, 460)},
        /* P */ {line(257, 406, 257, 92),
                 pen({{257, 406}, {346, 406, East}, {440, 311, South}, {346, 216, West}, {257, 216}})},
        /* Q */ {arc({347, 252}, {131, 147}, 98, 458), line(384, 186, 489, 93)},
        /* R */ {line(252, 401, 252, 92),
                 pen({{252, 401}, {350, 401, East}, {440, 314, South}, {350, 227, West}, {252, 227}}),
                 line(324, 227, 447, 92)},
        /* S */ {pen({{416, 380, 152}, {346, 398, West}, {268, 330, South}, {352, 249, -22}, {436, 164, South},
                      {340, 89, West}, {268, 108, 152}})},
        /* T */ {line(238, 395, 464, 395), line(351, 395, 351, 86)},
        /* U */ {pen({{231, 398}, {231, 205, South}, {352, 86, East}, {473, 205, North}, {473, 398}})},
        /* V */ {line(229, 408, 351, 94), line(473, 408, 351, 94)},
        /* W */ {line(179, 369, 247, 116), line(247, 116, 351, 369), line(351, 369, 453, 116),
                 line(453, 116, 521, 369)},
        /* X */ {line(248, 398, 466, 94), line(456, 398, 238, 94)},
        /* Y */ {line(243, 394, 351, 236), pen({{459, 394}, {351, 236}, {351, 80}})},
        /* Z */ {pen({{241, 393}, {460, 393}, {243, 96}, {466, 96}})},
    }};
    // clang-format on
    return figures[letter - 1];
}

} // namespace game
