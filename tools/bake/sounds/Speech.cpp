#include "tools/bake/sounds/Speech.h"

#include "tools/bake/sounds/Processing.h"

#include <algorithm>
#include <numbers>

namespace bake::sounds {
namespace {

/// Seconds kept of the pauses round a phrase: the voice breathes in them, but sounds also spill over into them.
constexpr double KeptBefore = 0.015, KeptAfter = 0.08;
constexpr double LeastVowelTime = 0.18;
constexpr std::size_t LeastPuffFrames = 8;

/// From 0 up to 1 and back over a phrase, at its height after a third.
double swoop(double progress) { return std::sin(std::numbers::pi * std::pow(std::clamp(progress, 0.0, 1.0), 0.63)); }

/// The voice learnt from whole sentences, and hurries through a word that stands alone.
void enunciate(Utterance& utterance, const std::vector<Phone>& phones, double pace) {
    double vowelTime = 0;
    for (std::size_t i = 0; i < phones.size(); ++i)
        if (phones[i].isVowel()) vowelTime += utterance.framesIn(i, i + 1) * Utterance::FrameLength;
    const double vowelStretch = std::max(1.0, LeastVowelTime / vowelTime) / pace;
    for (std::size_t i = 1; i + 1 < phones.size(); ++i) {
        // Drawn out, the vowel of "pig" and "six" turns into another.
        const bool stretches = phones[i].isVowel() && phones[i].name() != "ih";
        utterance.stretch(i, stretches ? vowelStretch : 1 / std::sqrt(pace));
    }

    // Without its puff of air, an opening P is a B.
    if (const std::string opening = phones[1].name(); opening == "p" || opening == "t" || opening == "k")
        for (std::size_t& frames : utterance.durations(1).last(2)) frames = std::max(frames, LeastPuffFrames);
}

} // namespace

Delivery Delivery::read(Step& step) {
    // Unhurried and a little bright, as one talks to a small child.
    return {.pace = step.positive("pace", 0.75), .pitch = step.number("pitch", 2), .lilt = step.number("lilt", 2)};
}

Clip speak(const std::vector<Phone>& phones, const Delivery& delivery, const std::filesystem::path& voice) {
    Utterance utterance(voice, phones);
    enunciate(utterance, phones, delivery.pace);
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
