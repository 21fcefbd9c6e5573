#pragma once

#include "game/laptop/Rig.h"

namespace game {

// The sheets in assets/laptop/animals cut each part out so that its anchor falls on its place in these tables.
extern const Rig Bear, Camel, Cat, Cow, Deer, Dog, Elephant, Fox, Giraffe, Horse, Kangaroo, Leopard, Lion, Monkey,
    Panda, Pig;

} // namespace game
