#include "game/puzzles/HexagonSlices.h"
#include "tools/bake/tables/Tables.h"

#include <glm/glm.hpp>

#include <algorithm>

// The hexagon puzzles are cut along the walls of their cells: each cell goes to the piece whose slot is nearest.
// Points are measured from the middle of the shape, y down.

namespace bake {
namespace {

using Point = glm::dvec2;

constexpr Point CellReach{33, 38}; ///< From a cell's middle to its side, and to its tip.
constexpr Point CellPitch{2 * CellReach.x, 1.5 * CellReach.y};
constexpr double Margin = 3; ///< Room in a piece's file for its rim.

struct Comb {
    std::vector<int> rows; ///< How many cells each has, from the top.
    double lean = 0;       ///< How many cells each row lies to the right of the one below.
};

const std::array<Comb, game::HexagonShapes.size()> Combs{{
    {{4, 5, 6, 7, 6, 5, 4}},
    {{6, 7, 6, 7, 6, 7, 6}},
    {{2, 5, 6, 5, 6, 5, 2}},
    {{4, 5, 6, 5, 6, 5, 6}},
    {{2, 5, 6, 5, 4, 5, 2}},
    {{3, 4, 5, 6, 7, 6}},
    {{7, 8, 7, 8, 7}},
    {{6, 6, 6, 6, 6}, 0.5},
}};

std::vector<Point> cellsOf(const Comb& comb) {
    std::vector<Point> cells;
    double y = (1 - static_cast<double>(comb.rows.size())) / 2;
    for (const int length : comb.rows) {
        for (int column = 0; column < length; ++column)
            cells.push_back(CellPitch * Point(column - (length - 1) / 2.0 - comb.lean * y, y));
        ++y;
    }
    return cells;
}

std::string outlineOf(Point cell) {
    const auto [x, y] = std::pair(CellReach.x, CellReach.y);
    std::string outline;
    for (const Point corner : {Point(0, -y), {x, -y / 2}, {x, y / 2}, {0, y}, {-x, y / 2}, {-x, -y / 2}})
        outline += join(outline.empty() ? "M" : "L", cell + corner);
    return outline + "Z";
}

/// A row for each piece: its number, its file's box, and the path round its cells.
std::string piecesOf(const std::vector<Point>& cells, const game::HexagonSlices& shape) {
    std::vector<Point> slots;
    for (const game::Vec2 slot : shape.slots) slots.push_back(Point(slot - game::HexagonCentre) * Point(1, -1));

    std::string table;
    for (int number = 1; const Point slot : slots) {
        std::string outline;
        Point reach{};
        for (const Point cell : cells) {
            if (slot != std::ranges::min(slots, {}, [&](Point rival) { return glm::distance(rival, cell); })) continue;
            outline += outlineOf(cell);
            reach = glm::max(reach, glm::ceil(glm::abs(cell - slot) + CellReach + Margin));
        }
        table += row(number++, join(slot - reach, " ", 2.0 * reach), outline);
    }
    return table;
}

const Publish HoneycombTables([](Values& values) {
    for (std::size_t shape = 0; shape < Combs.size(); ++shape) {
        const std::vector<Point> cells = cellsOf(Combs[shape]);
        values[join("combCells", shape + 1)] = pointList(cells);
        values[join("combPieces", shape + 1)] = piecesOf(cells, game::HexagonShapes[shape]);
    }
});

} // namespace
} // namespace bake
