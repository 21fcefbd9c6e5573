#pragma once

#include "tools/bake/sounds/Step.h"

namespace bake::sounds {

struct Note {
    int key = 0;                  ///< As in MIDI: 60 is middle C, and one more is a semitone up.
    double start = 0, length = 0; ///< Seconds.
};

struct Score {
    std::vector<Note> notes;
    double length = 0; ///< Seconds, closing rests included.
};

struct Chord {
    int root = 0; ///< Semitones above C.
    bool minor = false;
};

/// Chords of equal length.
struct Harmony {
    std::vector<Chord> chords;
    double chordLength = 0; ///< Seconds.
};

// Each of these reads the rest of a step. `beat` is in seconds.

/// `C4 E4 G4+C5 . | F#4 - kick - step=1/2`
Score readScore(Step& step, double beat);

/// `C Am F G beats=4`
Harmony readHarmony(Step& step, double beat);

/// `1 3+5 3+5 lowest=F3 step=1`: a pattern of chord tones, repeated for as long as the harmony lasts.
Score readAccompaniment(Step& step, double beat, const Harmony& harmony);

} // namespace bake::sounds
