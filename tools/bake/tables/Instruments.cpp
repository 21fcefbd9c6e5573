#include "game/music/InstrumentTable.h"
#include "tools/bake/tables/Tables.h"

namespace bake {
namespace {

// {keys1} to {keys8}: a row "picture playedPicture x y rotation" for each key of that instrument, y up.
const Publish InstrumentKeys([](Values& values) {
    for (const game::InstrumentRow& instrument : game::InstrumentTable)
        for (const game::KeyRow& key : instrument.keys)
            values[join("keys", static_cast<int>(instrument.instrument))] +=
                row(game::instrumentPicture(key.picture),
                    game::instrumentPicture(key.playedPicture.empty() ? key.picture : key.playedPicture), key.at.x,
                    key.at.y, key.rotation);
});

} // namespace
} // namespace bake
