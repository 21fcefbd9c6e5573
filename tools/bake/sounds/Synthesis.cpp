/*
 * Makes tones and noise from nothing but numbers. Both readers take their step's values while
 * planning and return a closure that computes the samples, then softens both ends.
 */
#include "tools/bake/sounds/Synthesis.h"

#include "tools/bake/sounds/Processing.h"

#include <numbers>
#include <random>

namespace bake::sounds {
namespace {

Clip withoutClicks(Samples samples) {
    fadeIn(samples, 0.002);
    fadeOut(samples, 0.008);
    return Clip::of(std::move(samples));
}

/// `progress` runs from 0 to just under 1.
double glide(const std::vector<double>& frequencies, double progress) {
    // Moves by equal ratios, not equal hertz: halfway from 400 to 900 is 400 * 2.25^0.5 = 600. A
    // single frequency stays constant. The list must not be empty, which words() ensures.
    const double position = progress * (frequencies.size() - 1);
    const auto from = static_cast<std::size_t>(position), to = std::min(from + 1, frequencies.size() - 1);
    return frequencies[from] * std::pow(frequencies[to] / frequencies[from], position - from);
}

} // namespace

Take readTone(Step& step) {
    const double seconds = step.toPositive(step.word());
    const auto harmonics = static_cast<int>(step.positive("harmonics", 1));
    std::vector<double> frequencies;
    for (const std::string& word : step.words()) frequencies.push_back(step.toPositive(word));

    return [=] {
        Samples samples(samplesIn(seconds));
        double phase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Adds up the phase sample by sample, so the wave stays unbroken while the frequency
            // changes.
            phase += 2 * std::numbers::pi * glide(frequencies, static_cast<double>(i) / samples.size()) / SampleRate;
            // Overtones weaken with their number: the third has a third of the strength.
            for (int harmonic = 1; harmonic <= harmonics; ++harmonic)
                samples[i] += std::sin(phase * harmonic) / harmonic;
        }
        return withoutClicks(std::move(samples));
    };
}

Take readNoise(Step& step) {
    return [seconds = step.toPositive(step.word())] {
        // Created anew with its default seed for each render, which keeps the noise repeatable.
        std::mt19937 random;
        Samples samples(samplesIn(seconds));
        for (float& sample : samples) sample = 2.0 * random() / std::mt19937::max() - 1;
        return withoutClicks(std::move(samples));
    };
}

} // namespace bake::sounds
