/*
 * Divides a picture into pieces and writes, for each, a new picture in shorthand that shows the
 * whole through the piece's outline. The kind of cut decides how the pieces are found; each piece
 * brings its outline, its slot and its reach. The original element survives as a hidden group of
 * the outlines.
 */
#include "tools/bake/pictures/Cuts.h"

#include "tools/bake/pictures/Pieces.h"

#include <glm/common.hpp>

namespace bake {
namespace {

/// Each piece reaches this far under its neighbours, so that no hairline shows between them at any scale.
constexpr double Overlap = 1;
constexpr double UsualKnob = 0.26; ///< Of a cell's shorter side.

glm::dvec2 pointIn(const std::string& text) {
    const std::vector<glm::dvec2> points = pointsIn(text);
    if (points.size() != 1) throw Mistake(inQuotes(text) + " should be two numbers");
    return points[0];
}

/// Slots are given as the game has them: on a board, y up.
std::vector<glm::dvec2> slotsOf(Element cut, const Box& whole) {
    const auto given = cut.attribute("centre");
    const glm::dvec2 centre = given ? pointIn(given.value()) : whole.centre();
    std::vector<glm::dvec2> slots = pointsIn(required(cut, "slots"));
    // Moves the slot from the board's centre to the picture's and turns y over. With the board
    // centred on 0, 0 and the picture on 100, 50, slot 10, 20 comes to 110, 30.
    for (glm::dvec2& slot : slots) slot = whole.centre() + (slot - centre) * glm::dvec2(1, -1);
    return slots;
}

std::vector<Piece> piecesOf(Element cut, const std::string& kind, const Box& whole) {
    if (kind == "nearest") return nearestPieces(whole, slotsOf(cut, whole));
    if (kind != "grid" && kind != "jigsaw")
        throw Mistake("a cut is into grid, jigsaw or nearest, not " + inQuotes(kind));

    // Fractions are cut off and each count is at least 1, so the division below never meets a
    // zero: "0 2.7" becomes 1 by 2.
    const glm::ivec2 grid = glm::max(pointIn(required(cut, "grid")), 1.0);
    const glm::dvec2 cell = whole.size / glm::dvec2(grid);
    // A plain grid has no knobs whatever the attribute says. Otherwise cells of 100 by 80 get 0.26
    // * 80 = 20.8 unless told differently.
    const double knob = kind == "grid" ? 0 : numberOr(cut, "knob", UsualKnob * std::min(cell.x, cell.y));
    return gridPieces(whole, grid, cut.attribute("slots") ? slotsOf(cut, whole) : cellCentres(whole, grid), knob);
}

void drawPiece(Element into, const Piece& piece, const Part& whole, pugi::xml_attribute edge) {
    const Element clip =
        appendMarkup(into, join("<clip><path d='", piece.outline, "' fill='white' fat='", Overlap, "'/></clip>"));
    // The first child of <inside> is drawn and also masks the others. The picture has to come
    // first, so that the edge line shows only where the picture has something to show.
    const Element inside = edge ? Element(clip).append_child("inside") : clip;
    const Element picture =
        appendMarkup(inside, join("<picture x='", whole.size().x / 2, "' y='", whole.size().y / 2, "'/>"));
    set(picture, "name", whole.name());
    if (edge) set(appendMarkup(inside, join("<path d='", piece.outline, "'/>")), "line", edge.value());
}

} // namespace

Element expandCut(Element cut, const Part& whole) {
    const std::string kind = required(cut, "into"), files = required(cut, "files");
    // The first '#' gives way to the number, counted from 1: "Piece#.png" yields Piece1.png,
    // Piece2.png and so on.
    const std::size_t numberAt = files.find('#');
    if (numberAt == files.npos) throw Mistake(inQuotes(files) + " needs {k}, the piece's number");

    Element holder = cut.root().first_child().append_child("defs");
    Element pictures = holder.append_child("g");
    int number = 0;
    // Pieces are measured from 0, 0, whatever the picture's own box. The reach is half a size:
    // 50.3 becomes round(100.6) = 101 in a grid, and 2 * ceil(51.3) = 104 in the other kinds. The
    // box is then centred on the slot.
    for (const Piece& piece : piecesOf(cut, kind, {{0, 0}, whole.size()})) {
        // Straight cells keep their exact size, which games that swap them rely on.
        const glm::dvec2 size = kind == "grid" ? glm::round(2.0 * piece.reach) : 2.0 * glm::ceil(piece.reach + Overlap);
        const Element picture = pictures.append_child("g");
        set(picture, "data-file", std::string(files).replace(numberAt, 1, textOf(++number)));
        set(picture, "data-box", textOf(Box{piece.slot - size / 2.0, size}));
        if (kind == "nearest") set(picture, "data-trim", "yes");
        drawPiece(picture, piece, whole, cut.attribute("edge"));
        set(cut.append_child("path"), "d", piece.outline);
    }

    // This waits until after the loop, which still reads `edge`. The shorthand attributes go, and
    // the hidden group is passed over in a sheet but can still be shown by asking for it by name.
    cut.set_name("g");
    for (const char* attribute : {"of", "into", "files", "slots", "centre", "grid", "knob", "edge"})
        take(cut, attribute);
    set(cut, "display", "none");
    return pictures;
}

} // namespace bake
