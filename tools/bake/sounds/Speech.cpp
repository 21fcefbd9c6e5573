#include "tools/bake/sounds/Speech.h"

#include "tools/bake/sounds/Processing.h"

#include <algorithm>
#include <numbers>

namespace bake::sounds {
namespace {

/// Seconds kept of the pauses round a phrase: the voice breathes in them, but sounds also spill over into them.
constexpr double KeptBefore = 0.015, KeptAfter = 0.08;

/// From 0 up to 1 and back over a phrase, at its height after a third.
double swoop(double progress) { return std::sin(std::numbers::pi * std::pow(std::clamp(progress, 0.0, 1.0), 0.63)); }

} // namespace

Delivery Delivery::read(Step& step) {
    // Unhurried and a little bright, as one talks to a small child.
    return {.pace = step.positive("pace", 0.9), .pitch = step.number("pitch", 2), .lilt = step.number("lilt", 2)};
}

Clip speak(const std::vector<Phone>& phones, const Delivery& delivery, const std::filesystem::path& voice) {
    Utterance utterance(voice, phones, delivery.pace);
    const double first = utterance.framesIn(0, 1), frames = utterance.framesIn(1, phones.size() - 1);

    Samples samples = std::move(utterance).render([&](std::size_t frame, double natural) {
        return natural * std::exp2((delivery.pitch + delivery.lilt * swoop((frame - first) / frames)) / 12);
    });

    const double start = first * Utterance::FrameLength, end = start + frames * Utterance::FrameLength;
    samples.resize(samplesIn(end + KeptAfter));
    samples.erase(samples.begin(), samples.begin() + samplesIn(start - KeptBefore));
    fadeIn(samples, KeptBefore);
    fadeOut(samples, KeptAfter);
    return Clip::of(std::move(samples));
}

} // namespace bake::sounds
