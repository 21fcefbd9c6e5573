/*
 * Filters, fades, trims, scales and resamples mono samples. Apart from resampled, the public
 * functions change the samples in place. Levels are worked out in decibels and reach the samples
 * through amplify; level measures by perceived loudness, trim and leaveHeadroom by the highest
 * peak.
 */
#include "tools/bake/sounds/Processing.h"

#include <ebur128.h>
#include <samplerate.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace bake::sounds {
namespace {

using std::numbers::pi;

// In decibels relative to full scale, which is an amplitude of 1.
constexpr double PeakCeiling = -2.5;
// In decibels below the peak. A tail is followed further down than a start, so that it dies away unnoticed.
constexpr double StartThreshold = -40;
constexpr double EndThreshold = -50;

float peakOf(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The values serve as the sign by which the two filters' coefficients differ.
enum class Pass { Low = 1, High = -1 };

/// A second-order Butterworth filter.
void filter(Samples& samples, double hertz, Pass pass) {
    const double sign = static_cast<int>(pass);
    // Alpha is sin(angle) / 2Q, and Butterworth's Q of 1/sqrt(2) turns that into sin(angle) /
    // sqrt(2).
    const double angle = 2 * pi * hertz / SampleRate, alpha = std::sin(angle) / std::numbers::sqrt2;
    // The third coefficient equals b0, which is why the loop adds x2 to the sample before
    // multiplying.
    const double b0 = (1 - sign * std::cos(angle)) / 2, b1 = 2 * sign * b0;
    const double a0 = 1 + alpha, a1 = -2 * std::cos(angle), a2 = 1 - alpha;
    // The last two inputs and outputs. Zeros mean that silence came before the first sample.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : samples) {
        const double y = (b0 * (sample + x2) + b1 * x1 - a1 * y1 - a2 * y2) / a0;
        // The older values move first, and x1 takes the input before the output overwrites it.
        x2 = x1, x1 = sample, y2 = y1, y1 = y;
        sample = static_cast<float>(y);
    }
}

void rampUp(auto first, std::ptrdiff_t count) {
    for (std::ptrdiff_t i = 0; i < count; ++i) first[i] *= (1 - std::cos(pi * i / count)) / 2;
}

// Takes a copy, because the padding must not reach the caller's samples.
double loudnessOf(Samples samples) {
    // The meter reads blocks of 0.4 s, and many effects are shorter than one.
    samples.resize(std::max(std::ssize(samples), samplesIn(0.4)));
    // One channel, integrated loudness over the whole sound. Silence measures as minus infinity,
    // which level checks for.
    ebur128_state* meter = ebur128_init(1, SampleRate, EBUR128_MODE_I);
    double loudness = 0;
    ebur128_add_frames_float(meter, samples.data(), samples.size());
    ebur128_loudness_global(meter, &loudness);
    ebur128_destroy(&meter);
    return loudness;
}

} // namespace

Samples resampled(const Samples& samples, double stretch) {
    if (stretch == 1) return samples;
    // One sample to spare for rounding: 1000 samples stretched by 1.5 get room for 1501. The
    // surplus goes once the converter has told how many it made.
    Samples result(std::lround(samples.size() * stretch) + 1);
    SRC_DATA job{.data_in = samples.data(),
                 .data_out = result.data(),
                 .input_frames = std::ssize(samples),
                 .output_frames = std::ssize(result),
                 .src_ratio = stretch};
    if (const int error = src_simple(&job, SRC_SINC_MEDIUM_QUALITY, 1)) throw std::runtime_error(src_strerror(error));
    result.resize(job.output_frames_gen);
    return result;
}

void lowPass(Samples& samples, double hertz) { filter(samples, hertz, Pass::Low); }

void highPass(Samples& samples, double hertz) { filter(samples, hertz, Pass::High); }

void fadeIn(Samples& samples, double seconds) {
    rampUp(samples.begin(), std::min(samplesIn(seconds), std::ssize(samples)));
}

void fadeOut(Samples& samples, double seconds) {
    // Walking backwards turns the same ramp into a fade that ends on exactly 0.
    rampUp(samples.rbegin(), std::min(samplesIn(seconds), std::ssize(samples)));
}

void amplify(Samples& samples, double decibels) {
    const auto factor = static_cast<float>(amplitudeOf(decibels));
    for (float& sample : samples) sample *= factor;
}

void trim(Samples& samples) {
    // Limits follow the sound's own peak, so a quiet recording is cut like a loud one: a peak of
    // 0.5 makes the start's limit 0.005.
    const auto above = [peak = peakOf(samples)](double decibels) {
        return [limit = peak * amplitudeOf(decibels)](float sample) { return std::abs(sample) > limit; };
    };
    // base() points just behind the last loud sample. In pure silence nothing exceeds the limit of
    // 0, so everything goes and the fades have nothing to do.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), above(EndThreshold)).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, above(StartThreshold)));
    // The cuts may fall in mid-wave, and these short fades keep them from clicking.
    fadeIn(samples, 0.001);
    fadeOut(samples, 0.01);
}

void level(Samples& samples, double loudness) {
    const double measured = loudnessOf(samples);
    if (!std::isfinite(measured)) throw std::runtime_error("a layer is silent");
    // A sound measured at -30 and wanted at -20 is raised by 10 dB.
    amplify(samples, loudness - measured);
}

void leaveHeadroom(Samples& samples) {
    // Never turns up: a peak of 1 is lowered by 2.5 dB, while a peak of 0.5, at about -6 dB,
    // stays. For silence the logarithm is minus infinity and the minimum 0.
    amplify(samples, std::min(0.0, PeakCeiling - 20 * std::log10(peakOf(samples))));
}

} // namespace bake::sounds
