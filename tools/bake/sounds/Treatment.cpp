/*
 * Applies a layer's optional changes to its finished clip. Cutting and shifting build a new clip,
 * and the later stages work on its samples in place. Loudness is set last, because the filters,
 * decay and fades before it change it.
 */
#include "tools/bake/sounds/Treatment.h"

#include "tools/bake/sounds/Processing.h"

#include <algorithm>
#include <numbers>

namespace bake::sounds {
namespace {

constexpr double LayerLoudness = -20;

Clip cut(const Clip& clip, double from, double length) {
    const auto size = std::ssize(clip.samples);
    // `from` counts from the end of the lead-in: a lead of 0.1 and from=0.5 start the cut at 0.6
    // seconds. The limits make a start beyond the end give an empty clip.
    const auto first = std::min(samplesIn(clip.lead + from), size);
    const auto last = length > 0 ? std::min(first + samplesIn(length), size) : size;
    Samples kept(clip.samples.begin() + first, clip.samples.begin() + last);
    fadeIn(kept, 0.003);
    fadeOut(kept, 0.03);
    return Clip::of(std::move(kept));
}

Clip shifted(const Clip& clip, double semitones) {
    // Twelve semitones up give a stretch of 0.5. Length and lead shrink alike, so the beat stays
    // at the same point of the sound.
    const double stretch = std::exp2(-semitones / 12);
    return {resampled(clip.samples, stretch), clip.length * stretch, clip.lead * stretch};
}

void shape(Samples& samples, auto gainAt) {
    for (std::ptrdiff_t i = 0; i < std::ssize(samples); ++i) samples[i] *= gainAt(secondsIn(i));
}

} // namespace

Treatment Treatment::read(Step& step) {
    // Leaving an option out switches it off; a written 0 is refused by positive().
    return {.from = step.positive("from", 0),
            .length = step.positive("length", 0),
            .shift = step.number("shift", 0),
            .lowpass = step.positive("lowpass", 0),
            .highpass = step.positive("highpass", 0),
            .flutter = step.positive("flutter", 0),
            .decay = step.positive("decay", 0),
            .attack = step.positive("attack", 0),
            .fade = step.positive("fade", 0),
            .gain = step.number("gain", 0)};
}

Clip Treatment::applyTo(Clip clip) const {
    if (from > 0 || length > 0) clip = cut(clip, from, length);
    if (shift != 0) clip = shifted(clip, shift);

    Samples& samples = clip.samples;
    if (lowpass > 0) lowPass(samples, lowpass);
    if (highpass > 0) highPass(samples, highpass);
    // The gain swings between 0.2 and 1, starting at 1.
    if (flutter > 0) shape(samples, [&](double t) { return 0.6 + 0.4 * std::cos(2 * std::numbers::pi * flutter * t); });
    if (decay > 0) shape(samples, [&](double t) { return std::exp(-t / decay); });
    fadeIn(samples, attack);
    fadeOut(samples, fade);
    level(samples, LayerLoudness + gain);
    return clip;
}

} // namespace bake::sounds
