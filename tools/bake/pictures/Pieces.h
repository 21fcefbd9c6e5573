#pragma once

#include "tools/bake/pictures/Xml.h"

#include <span>

namespace bake {

/// One piece of a cut picture, in the picture's coordinates.
struct Piece {
    std::string outline; ///< SVG path data.
    glm::dvec2 slot;     ///< The centre of the piece's file.
    glm::dvec2 reach;    ///< How far the outline goes from the slot, at most, along each axis.
};

/// The centres of a grid's cells, in reading order.
std::vector<glm::dvec2> cellCentres(const Box& whole, glm::ivec2 grid);

/// Each slot gets the cell that it lies in. `knob` is the length of the knobs that lock neighbours; 0 cuts straight.
std::vector<Piece> gridPieces(const Box& whole, glm::ivec2 grid, std::span<const glm::dvec2> slots, double knob);

/// Each slot gets all that is nearer to it than to any other.
std::vector<Piece> nearestPieces(const Box& whole, std::span<const glm::dvec2> slots);

} // namespace bake
