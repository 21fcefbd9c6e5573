#pragma once

#include "tools/bake/sounds/Audio.h"

#include <span>
#include <string>

/// Listens by measuring.
namespace ear {

using bake::sounds::Samples;
using Sound = std::span<const float>;

/// A file of the real game, decoded.
Samples baked(const std::string& name);

double secondsOf(Sound sound);
Sound excerpt(Sound sound, double from, double seconds);

// In decibels below full scale.
double peakOf(Sound sound);
double strengthOf(Sound sound);

/// Seconds until it first comes within 40 dB of its peak.
double onsetOf(Sound sound);

/// As a MIDI key with a fraction: 60.5 is a quarter tone above middle C. Hears F#3 to C6.
double pitchOf(Sound sound);

/// Which of the phrases PocketSphinx hears in each sound.
std::vector<std::string> recognise(const std::vector<Samples>& sounds, const std::vector<std::string>& phrases);

} // namespace ear
