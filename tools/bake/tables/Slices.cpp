/*
 * Publishes slot points for the bake: one list for each sliced animal, numbered from 1, a centre
 * for the animals, and the sixteen slots.
 */
#include "game/puzzles/AnimalSlices.h"
#include "game/puzzles/SixteenSlices.h"
#include "tools/bake/tables/Tables.h"

namespace bake {

const Publish SliceTables([](Values& values) {
    for (int n = 1; const game::AnimalSlices& animal : game::SlicedAnimals)
        values[join("animalSlots", n++)] = pointList(animal.slots);
    values["animalCentre"] = join(glm::dvec2(game::AnimalCentre));
    values["sixteenSlots"] = pointList(game::SixteenSlots);
});

} // namespace bake
