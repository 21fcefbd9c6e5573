/*
 * Publishes the cell points of the four-piece and six-piece boards as two point lists.
 */
#include "game/matching/JigsawBoards.h"

#include "tools/bake/tables/Tables.h"

namespace bake {

const Publish JigsawCells([](Values& values) {
    values["jigsawCells4"] = pointList(game::FourPieceBoard.cells);
    values["jigsawCells6"] = pointList(game::SixPieceBoard.cells);
});

} // namespace bake
