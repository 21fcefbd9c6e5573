#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace bake::sounds {

constexpr int SampleRate = 44100;

/// One channel at SampleRate; full scale is 1.
using Samples = std::vector<float>;

inline std::ptrdiff_t samplesIn(double seconds) { return std::lround(seconds * SampleRate); }
inline double secondsIn(std::ptrdiff_t samples) { return static_cast<double>(samples) / SampleRate; }
inline double amplitudeOf(double decibels) { return std::pow(10, decibels / 20); }

/// Sound with a place in time. It may be heard before its start (a sung consonant) and after its end (a note that
/// rings).
struct Clip {
    Samples samples;
    double length = 0; ///< Seconds from its start to where the next clip would follow.
    double lead = 0;   ///< Seconds of `samples` that come before its start.

    /// A clip that is exactly as long as it sounds.
    static Clip of(Samples samples);

    /// Mixes in another clip, which starts `at` seconds after this one.
    void add(const Clip& other, double at);

    /// Exactly `seconds` of sound, with whatever sticks out at one end wrapped round to the other.
    Samples looped(double seconds) const;
};

/// A clip that has been checked and is rendered only when it is needed.
using Take = std::function<Clip()>;

} // namespace bake::sounds
