#include "tools/bake/sounds/Singing.h"

#include "tools/bake/sounds/Processing.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace bake::sounds {
namespace {

constexpr double Frame = Utterance::FrameLength;
constexpr double MostForConsonants = 0.5; ///< Of a note's length.
constexpr double Breath = 0.09;           ///< Seconds taken off a line's last note.
constexpr double GlideTime = 0.015;       ///< Seconds in which the pitch covers most of its way to the next note.
constexpr double VibratoDelay = 0.25, VibratoRate = 5.5, VibratoDepth = 0.18;

/// A note's vowel, and the frames in which it is sung.
struct Vowel {
    std::size_t phone = 0;
    int key = 0;
    std::size_t first = 0, end = 0;
};

std::size_t framesOf(double seconds) { return std::lround(seconds / Frame); }

std::vector<Vowel> vowelsOf(const std::vector<Phone>& phones, const Score& melody) {
    std::vector<Vowel> vowels;
    std::string heard;
    for (std::size_t i = 0; i < phones.size(); ++i) {
        if (phones[i].isVowel()) vowels.push_back({i});
        if (!phones[i].isPause()) heard += (heard.empty() ? "" : " ") + phones[i].name();
    }
    if (vowels.size() != melody.notes.size())
        throw std::runtime_error("\"" + heard + "\" has " + std::to_string(vowels.size()) + " syllables for " +
                                 std::to_string(melody.notes.size()) + " notes");
    for (std::size_t i = 0; i < vowels.size(); ++i) vowels[i].key = melody.notes[i].key;
    return vowels;
}

/// Makes a vowel and the consonants up to `endPhone` last `frames`. The vowel's steady middle takes up the slack.
void fit(Utterance& utterance, std::size_t vowel, std::size_t endPhone, std::size_t frames) {
    const double consonants = utterance.framesIn(vowel + 1, endPhone);
    for (std::size_t phone = vowel + 1; phone < endPhone; ++phone)
        utterance.stretch(phone, std::min(1.0, MostForConsonants * frames / consonants));

    const double room = static_cast<double>(frames) - utterance.framesIn(vowel + 1, endPhone);
    utterance.stretch(vowel, std::clamp(0.6 * room / utterance.framesIn(vowel, vowel + 1), 0.0, 1.0));
    if (utterance.framesIn(vowel, endPhone) > frames) throw std::runtime_error("a note is too short for its syllable");

    const std::size_t slack = frames - utterance.framesIn(vowel, endPhone);
    utterance.durations(vowel)[1] += slack / 3;
    utterance.durations(vowel)[2] += slack - slack / 3;
}

void setToRhythm(Utterance& utterance, std::vector<Vowel>& vowels, const Score& melody, std::size_t closingPause) {
    for (std::size_t i = 0; i < vowels.size(); ++i) {
        const Note& note = melody.notes[i];
        const bool last = i + 1 == vowels.size();
        const std::size_t frames = framesOf(note.start + note.length - (last ? Breath : 0)) - framesOf(note.start);
        Vowel& vowel = vowels[i];
        fit(utterance, vowel.phone, last ? closingPause : vowels[i + 1].phone, frames);
        utterance.keepVoiced(vowel.phone);
        vowel.first = utterance.framesIn(0, vowel.phone);
        vowel.end = utterance.framesIn(0, vowel.phone + 1);
    }
}

/// Hertz for every frame. The pitch changes between two vowels, and wavers a little on long ones.
std::vector<double> pitchCurve(const std::vector<Vowel>& vowels, std::size_t frames) {
    std::vector<double> curve;
    auto vowel = vowels.begin();
    double key = vowel->key;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (const auto next = vowel + 1;
            next != vowels.end() && frame + framesOf(GlideTime) >= (vowel->end + next->first) / 2)
            vowel = next;
        key += (vowel->key - key) * Frame / GlideTime;
        const double held = std::max(0.0, (static_cast<double>(frame) - vowel->first) * Frame - VibratoDelay);
        const double vibrato = VibratoDepth * std::sin(2 * std::numbers::pi * VibratoRate * held);
        curve.push_back(440 * std::exp2((key + vibrato - 69) / 12));
    }
    return curve;
}

double strengthOf(const Samples& samples, std::size_t firstFrame, std::size_t endFrame) {
    const auto first = samples.begin() + samplesIn(firstFrame * Frame),
               end = samples.begin() + samplesIn(endFrame * Frame);
    return std::sqrt(std::inner_product(first, end, first, 0.0) / (end - first));
}

/// Speech swallows its weak syllables and lets the others droop; a singer does not. Brings all vowels near one
/// strength.
void evenOut(Samples& samples, const std::vector<Vowel>& vowels) {
    constexpr std::size_t Window = 6;
    struct Knot {
        std::ptrdiff_t at;
        double strength;
    };
    std::vector<Knot> knots;
    for (const Vowel& vowel : vowels) {
        // A vowel's faint edges are not lifted all the way: its consonants would come up with them.
        const double least = 0.7 * strengthOf(samples, vowel.first, vowel.end);
        for (std::size_t first = vowel.first; first < vowel.end; first += Window) {
            const std::size_t end = std::min(first + Window, vowel.end);
            knots.push_back({samplesIn((first + end) * Frame / 2), std::max(least, strengthOf(samples, first, end))});
        }
    }
    knots.insert(knots.begin(), {0, knots.front().strength});
    knots.push_back({std::ssize(samples), knots.back().strength});

    for (auto from = knots.begin(), to = from + 1; to != knots.end(); from = to++)
        for (std::ptrdiff_t i = from->at; i < to->at; ++i)
            samples[i] /=
                std::pow(std::lerp(from->strength, to->strength, double(i - from->at) / (to->at - from->at)), 0.85);
}

} // namespace

bool isSingable(const Score& melody) {
    const auto apart = [](const Note& a, const Note& b) { return std::abs(a.start + a.length - b.start) > 1e-6; };
    return !melody.notes.empty() && std::ranges::adjacent_find(melody.notes, apart) == melody.notes.end();
}

Clip sing(std::vector<Phone> phones, const Score& melody, const std::filesystem::path& voice) {
    phones.erase(std::remove_if(phones.begin() + 1, phones.end() - 1, std::mem_fn(&Phone::isPause)), phones.end() - 1);
    std::vector<Vowel> vowels = vowelsOf(phones, melody);

    Utterance utterance(voice, phones);
    // Short pauses leave the voice no time to breathe audibly.
    std::ranges::fill(utterance.durations(0), 2);
    std::ranges::fill(utterance.durations(phones.size() - 1), 3);
    setToRhythm(utterance, vowels, melody, phones.size() - 1);

    const std::vector<double> pitch = pitchCurve(vowels, utterance.framesIn(0, phones.size()));
    Samples samples = std::move(utterance).render([&](std::size_t frame, double) { return pitch[frame]; });
    evenOut(samples, vowels);
    fadeIn(samples, 0.05);
    fadeOut(samples, 0.08);
    return {std::move(samples), melody.length, vowels.front().first * Frame - melody.notes.front().start};
}

} // namespace bake::sounds
