#pragma once

#include "tools/bake/sounds/Audio.h"
#include "tools/bake/sounds/Step.h"

namespace bake::sounds {

/// What can be done to any layer, in this order. Times are in seconds; 0 leaves the sound alone.
struct Treatment {
    double from = 0, length = 0;      ///< The stretch to keep.
    double shift = 0;                 ///< Semitones up, like a tape played faster.
    double lowpass = 0, highpass = 0; ///< Hertz.
    double flutter = 0;               ///< Throbs a second.
    double decay = 0;                 ///< The time in which it falls to about a third.
    double attack = 0, fade = 0;
    double gain = 0; ///< Decibels. Without it all layers are equally loud, whatever their source.

    static Treatment read(Step& step);
    Clip applyTo(Clip clip) const;
};

} // namespace bake::sounds
