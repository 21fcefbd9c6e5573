#pragma once

#include "tools/bake/sounds/Audio.h"
#include "tools/bake/sounds/Score.h"

namespace bake::sounds {

/// A preset of a General MIDI sound font, and the way to play it.
struct Instrument {
    int bank = 0, program = 0;
    int velocity = 0; ///< 1 to 127; a light touch sounds rounder.
    double hold = 0;  ///< The share of its length for which a note is held.
    double room = 0;  ///< How much reverberation, 0 to 1.
};

/// Reads the instrument's name and the options `touch`, `hold` and `room`.
Instrument readInstrument(Step& step);

Clip play(const Score& score, const Instrument& instrument, const std::filesystem::path& soundFont);

} // namespace bake::sounds
