/*
 * Cuts a picture's box into outlines, one for each slot, either along a grid with interlocking
 * knobs or by nearness. Both ways build a Piece through draw(), which adds to the path and to the
 * reach at once, so the two cannot drift apart. gridPieces() works out each shared edge twice,
 * once from either side, and its rules must give both neighbours the same line. nearestPieces()
 * starts from the whole box and clips it against one slot after another.
 */
#include "tools/bake/pictures/Pieces.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>

namespace bake {
namespace {

using Point = glm::dvec2;

/// Four cubic curves along and out of the edge, in knob lengths. It is symmetric, so that two
/// neighbours, which pass along their edge in opposite directions, draw the same line.
constexpr std::array<Point, 13> Knob{{{-0.5, 0},
                                      {-0.2, 0},
                                      {-0.22, 0.16},
                                      {-0.35, 0.32},
                                      {-0.58, 0.62},
                                      {-0.4, 1},
                                      {0, 1},
                                      {0.4, 1},
                                      {0.58, 0.62},
                                      {0.35, 0.32},
                                      {0.22, 0.16},
                                      {0.2, 0},
                                      {0.5, 0}}};

// Clockwise on the screen from the top left; gridPieces() relies on this order for its outward
// direction and its numbering of sides.
std::array<Point, 4> cornersOf(const Box& box) {
    return {box.corner, box.corner + Point(box.size.x, 0), box.corner + box.size, box.corner + Point(0, box.size.y)};
}

// Control points count towards the reach too. A cubic curve stays within the hull of its control
// points, so the reach may be too large but not too small.
void draw(Piece& piece, std::string_view command, Point point) {
    piece.outline += join(command, point);
    piece.reach = glm::max(piece.reach, glm::abs(point - piece.slot));
}

/// The part of a convex polygon that is nearer to `own` than to `rival`.
std::vector<Point> nearerPart(const std::vector<Point>& polygon, Point own, Point rival) {
    // Negative on the side of `own`, zero on the line halfway between the two, positive beyond it.
    // If both are the same point, it is zero everywhere and the whole polygon is kept.
    const auto side = [&](Point point) { return glm::dot(point - (own + rival) / 2.0, rival - own); };
    std::vector<Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        if (side(from) <= 0) kept.push_back(from);
        // The edge crosses the line, so the crossing becomes a corner. With sides of -3 and 1 it
        // lies at -3 / -4, three quarters of the way.
        if (side(from) * side(to) < 0) kept.push_back(glm::mix(from, to, side(from) / (side(from) - side(to))));
    }
    return kept;
}

} // namespace

// A box of 300 by 200 at the origin with a grid of 3 by 2 gives (50, 50), (150, 50), (250, 50) and
// then the second row.
std::vector<Point> cellCentres(const Box& whole, glm::ivec2 grid) {
    std::vector<Point> centres;
    for (int row = 0; row < grid.y; ++row)
        for (int column = 0; column < grid.x; ++column)
            centres.push_back(whole.corner + whole.size / Point(grid) * (Point(column, row) + 0.5));
    return centres;
}

std::vector<Piece> gridPieces(const Box& whole, glm::ivec2 grid, std::span<const Point> slots, double knob) {
    const Point cellSize = whole.size / Point(grid);
    const auto cellOf = [&](Point point) { return glm::ivec2(glm::floor((point - whole.corner) / cellSize)); };
    const auto slotIn = [&](glm::ivec2 cell) { return std::ranges::find(slots, cell, cellOf); };
    // If each cell holds a slot and there are as many slots as cells, no cell has two and no slot
    // lies outside.
    for (const Point centre : cellCentres(whole, grid))
        if (slotIn(cellOf(centre)) == slots.end() || std::ssize(slots) != grid.x * grid.y)
            throw Mistake("the grid needs exactly one slot in each cell");

    std::vector<Piece> pieces;
    for (const Point slot : slots) {
        const glm::ivec2 cell = cellOf(slot);
        const auto corners = cornersOf({whole.corner + Point(cell) * cellSize, cellSize});
        Piece piece{.slot = slot, .reach = {}};
        draw(piece, "M", corners[0]);
        for (std::size_t side = 0; side < corners.size(); ++side) {
            const Point from = corners[side], to = corners[(side + 1) % corners.size()], middle = (from + to) / 2.0;
            // With y downwards and the corners clockwise, this points out of the cell: along the
            // top, (1, 0) gives (0, -1).
            const Point along = glm::normalize(to - from), out(along.y, -along.x);
            // The rounded direction is the step to the next cell. Beyond the grid there is no
            // slot, so the border stays straight.
            const auto neighbour = slotIn(cell + glm::ivec2(glm::round(out)));
            if (knob > 0 && neighbour != slots.end()) {
                // The slot nearer to the edge has room for the knob in its file; equals take turns.
                const double lead = glm::dot(slot + *neighbour - 2.0 * middle, out);
                // `lead` is the neighbour's distance from the edge less this slot's: at 60 and 40
                // it is 20, and this piece gets the knob. The neighbour sees -20 and gets the
                // hollow. For near equals, the cell sums differ by one and the side numbers by
                // two, so the parities differ: side 1 of cell (0, 0) gives 1, and side 3 of cell
                // (1, 0) gives 4.
                const bool hasKnob = std::abs(lead) > 4 ? lead > 0 : (cell.x + cell.y + side) % 2 == 0;
                // A line leads to the first point, then one "C" takes the other twelve, three to a
                // curve. A hollow is the same shape mirrored into the cell.
                for (std::size_t i = 0; i < Knob.size(); ++i)
                    draw(piece,
                         i == 0   ? "L"
                         : i == 1 ? "C"
                                  : " ",
                         middle + knob * (along * Knob[i].x + (hasKnob ? out : -out) * Knob[i].y));
            }
            draw(piece, "L", to);
        }
        piece.outline += 'Z';
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<Piece> nearestPieces(const Box& whole, std::span<const Point> slots) {
    std::vector<Piece> pieces;
    for (const Point slot : slots) {
        const auto corners = cornersOf(whole);
        std::vector<Point> cell(corners.begin(), corners.end());
        // The slot meets itself here as well, which leaves the cell as it is.
        for (const Point rival : slots) cell = nearerPart(cell, slot, rival);

        Piece piece{.slot = slot, .reach = {}};
        for (const Point corner : cell) draw(piece, piece.outline.empty() ? "M" : "L", corner);
        piece.outline += 'Z';
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace bake
