#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace game {

/// One size of the picture puzzle. Points are in the board's own space.
struct JigsawBoard {
    /// The number of the piece, from 1, on each place of the tray.
    using TrayLayout = std::vector<int>;

    int pieceCount;
    int pictureCount;
    float scale;                     ///< Times `MinScale`.
    float widthWithTray;             ///< From the far edge of the pieces on the left to that of those on the right.
    std::vector<engine::Vec2> cells; ///< Where each piece belongs.
    std::vector<engine::Vec2> trayPlaces; ///< The left column from the top, then the right.
    std::vector<TrayLayout> layouts;
};

inline const JigsawBoard FourPieceBoard{
    .pieceCount = 4,
    .pictureCount = 12,
    .scale = 1.1f,
    .widthWithTray = 1292,
    .cells = {{158, 290}, {427, 316}, {183, 109}, {454, 136}},
    .trayPlaces = {{-185, 335}, {-185, 95}, {793, 335}, {793, 95}},
    .layouts = {{1, 2, 3, 4}, {1, 3, 4, 2}, {4, 2, 1, 3}, {2, 1, 4, 3}},
};

inline const JigsawBoard SixPieceBoard{
    .pieceCount = 6,
    .pictureCount = 9,
    .scale = 1,
    .widthWithTray = 1320,
    .cells = {{129, 288}, {344, 317}, {586, 317}, {158, 109}, {403, 139}, {614, 138}},
    .trayPlaces = {{-150, 380}, {-150, 190}, {-150, 0}, {885, 380}, {885, 190}, {885, 0}},
    .layouts = {{1, 2, 3, 4, 5, 6},
                {1, 3, 5, 2, 4, 6},
                {2, 4, 6, 1, 3, 5},
                {1, 2, 5, 6, 3, 4},
                {5, 6, 3, 4, 2, 1},
                {4, 6, 2, 5, 3, 1}},
};

} // namespace game
