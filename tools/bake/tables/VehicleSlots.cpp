#include "game/matching/VehicleTable.h"
#include "tools/bake/tables/Tables.h"

namespace bake {

/// Each vehicle's silhouette, and for each of its parts a row: file, slot and anchor.
const Publish VehicleSlots([](Values& values) {
    for (int v = 1; const game::Vehicle& vehicle : game::VehicleTable) {
        values[join("vehicleSilhouette", v)] = vehicle.silhouette;
        for (int n = 0; const game::VehiclePart& part : vehicle.parts)
            values[join("vehiclePart", v, "_", n++)] =
                row(part.placedPicture, part.slot.x, part.slot.y, part.anchor.x, part.anchor.y);
        ++v;
    }
});

} // namespace bake
