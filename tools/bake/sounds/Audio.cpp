/*
 * Mixes clips by their start times and wraps a clip into a loop.
 */
#include "tools/bake/sounds/Audio.h"

#include <algorithm>

namespace bake::sounds {

Clip Clip::of(Samples samples) {
    const double length = secondsIn(std::ssize(samples));
    return {std::move(samples), length};
}

void Clip::add(const Clip& other, double at) {
    std::ptrdiff_t offset = samplesIn(lead + at - other.lead);
    // The other clip begins before the first sample, so silence goes in front and lead grows,
    // which keeps this clip's start in place.
    if (offset < 0) {
        samples.insert(samples.begin(), -offset, 0.f);
        lead += secondsIn(-offset);
        offset = 0;
    }
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
    length = std::max(length, at + other.length);
}

Samples Clip::looped(double seconds) const {
    Samples loop(samplesIn(seconds));
    // Puts the clip's start at index 0: a lead of 100 in a loop of 1000 begins at 900.
    const std::size_t first = loop.size() - samplesIn(lead) % loop.size();
    for (std::size_t i = 0; i < samples.size(); ++i) loop[(first + i) % loop.size()] += samples[i];
    return loop;
}

} // namespace bake::sounds
