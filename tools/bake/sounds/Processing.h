#pragma once

#include "tools/bake/sounds/Audio.h"

namespace bake::sounds {

/// `stretch` times as many samples of the same wave.
Samples resampled(const Samples& samples, double stretch);

void lowPass(Samples& samples, double hertz);
void highPass(Samples& samples, double hertz);
void fadeIn(Samples& samples, double seconds);
void fadeOut(Samples& samples, double seconds);
void amplify(Samples& samples, double decibels);

/// Takes the silence off both ends.
void trim(Samples& samples);

/// Brings it to a loudness in LUFS. Throws std::runtime_error when it is silent.
void level(Samples& samples, double loudness);

/// Turns it down as far as its peak needs to survive MP3 encoding unclipped.
void leaveHeadroom(Samples& samples);

} // namespace bake::sounds
