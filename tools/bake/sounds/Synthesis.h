#pragma once

#include "tools/bake/sounds/Audio.h"
#include "tools/bake/sounds/Step.h"

namespace bake::sounds {

/// `tone 0.2 400 900 harmonics=3`: so many seconds of a tone that glides through the given frequencies.
Take readTone(Step& step);

/// `noise 0.2`: so many seconds of white noise, the same on every bake.
Take readNoise(Step& step);

} // namespace bake::sounds
