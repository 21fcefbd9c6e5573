/*
 * Turns samples into numbers and words that a test can compare. Levels are computed straight from
 * the samples, pitch is found by probing for the harmonics of many candidate keys, and words come
 * from running PocketSphinx on files in a scratch folder. The measuring functions take views and
 * leave the caller's samples unchanged.
 */
#include "tests/bake/sounds/Ear.h"

#include "tools/bake/Files.h"
#include "tools/bake/sounds/AudioFile.h"
#include "tools/bake/sounds/Processing.h"

#include <algorithm>
#include <fstream>
#include <numbers>
#include <numeric>
#include <utility>

namespace ear {

using namespace bake::sounds;

namespace {

/// Goertzel's algorithm.
double amplitudeAt(Sound sound, double hertz) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / SampleRate);
    double last = 0, beforeLast = 0;
    // The exchange stores the new value in last and hands back the old one, so both move on by one
    // sample without a temporary.
    for (float sample : sound) beforeLast = std::exchange(last, sample + coefficient * last - beforeLast);
    // The result is not divided by the number of samples, so it serves to compare frequencies
    // within one sound, not sounds of different lengths.
    return std::sqrt(last * last + beforeLast * beforeLast - coefficient * last * beforeLast);
}

// Writes bare 16-bit numbers at 16 kHz, without a header. A full-scale sample becomes 20000 of a
// possible 32767, which leaves room for peaks that resampling raises.
void writeForRecogniser(const std::filesystem::path& file, const Samples& sound) {
    std::ofstream out(file, std::ios::binary);
    for (float sample : resampled(sound, 16000.0 / SampleRate)) {
        const auto value = static_cast<std::int16_t>(sample * 20000);
        out.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
}

} // namespace

Samples baked(const std::string& name) { return readAudio(std::filesystem::path(ASSET_FOLDER) / name); }

double secondsOf(Sound sound) { return secondsIn(std::ssize(sound)); }

Sound excerpt(Sound sound, double from, double seconds) {
    // A span does not check its own bounds, and reading past the end would be undefined.
    if (samplesIn(from) + samplesIn(seconds) > std::ssize(sound)) throw std::out_of_range("the sound is too short");
    return sound.subspan(samplesIn(from), samplesIn(seconds));
}

double peakOf(Sound sound) {
    // Needs at least one sample. The lowest is negated so that a deep trough counts like a high
    // crest.
    const auto [lowest, highest] = std::ranges::minmax(sound);
    return 20 * std::log10(std::max(-lowest, highest));
}

double strengthOf(Sound sound) {
    // The factor is 10 because the mean is of squares: a steady 0.1 gives 0.01, which is -20 dB.
    // Starting from 0.0 makes the sum a double, so long sounds keep their precision.
    return 10 * std::log10(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / sound.size());
}

double onsetOf(Sound sound) {
    const double audible = amplitudeOf(peakOf(sound) - 40);
    return secondsIn(std::ranges::find_if(sound, [&](float sample) { return std::abs(sample) > audible; }) -
                     sound.begin());
}

double pitchOf(Sound sound) {
    // Works on a copy. The two fades meet in the middle, which keeps strong frequencies from
    // leaking into the neighbouring ones that are probed.
    Samples windowed(sound.begin(), sound.end());
    fadeIn(windowed, secondsOf(sound) / 2);
    fadeOut(windowed, secondsOf(sound) / 2);

    // The pitch is the one whose first harmonics, the lower ones above all, best explain the sound.
    const auto fitOf = [&](double key) {
        // Key 81 is one octave above 69, so its harmonics are sought at 880, 1760, 2640 and 3520
        // Hz. The square root keeps one strong harmonic from deciding alone, and the falling
        // weights count against a key an octave too low, which matches only with its even
        // harmonics.
        double fit = 0;
        for (int harmonic = 1; harmonic <= 4; ++harmonic)
            fit +=
                std::sqrt(amplitudeAt(windowed, harmonic * 440 * std::exp2((key - 69) / 12))) * std::pow(0.8, harmonic);
        return fit;
    };
    // Silence fits no key better than zero, so it yields 0. On a tie the lower key stays.
    double best = 0, bestFit = 0;
    for (double key = 54; key <= 84; key += 0.05)
        if (const double fit = fitOf(key); fit > bestFit) best = key, bestFit = fit;
    return best;
}

std::vector<std::string> recognise(const std::vector<Samples>& sounds, const std::vector<std::string>& phrases) {
    // The recogniser adapts to a voice by its average, which in a single word is that word's vowel. So a sentence goes
    // first.
    const std::string warmUpWords = "you did a great job ";
    const Clip warmUp = Clip::of(baked("Youdidagreatjob.wav"));

    const bake::ScratchFolder scratch;
    std::string list, choices;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        // Each file holds the warm-up, a gap of 0.2 s, the sound and 0.2 s of silence, so that
        // neither the join nor the end cuts into the word.
        Clip both = warmUp;
        both.add(Clip::of(sounds[i]), warmUp.length + 0.2);
        both.samples.resize(both.samples.size() + samplesIn(0.2));
        writeForRecogniser(scratch.path() / (std::to_string(i) + ".raw"), both.samples);
        list += std::to_string(i) + '\n';
    }
    // The phrases cat and dog become "cat | dog", so the recogniser has to settle on one of them
    // after the warm-up sentence.
    for (const std::string& phrase : phrases) choices += (choices.empty() ? "" : " | ") + phrase;
    bake::writeFile(scratch.path() / "list", list);
    bake::writeFile(scratch.path() / "grammar",
                    "#JSGF V1.0; grammar g; public <g> = " + warmUpWords + "(" + choices + ");");

    // The command changes into the scratch folder because list, grammar and output are named
    // relative to it. The fixed seed makes the dither the same on every run.
    const std::string command =
        "cd '" + scratch.path().string() +
        "' && model=/usr/share/pocketsphinx/model/en-us && "
        "pocketsphinx_batch -hmm $model/en-us -dict $model/cmudict-en-us.dict -jsgf grammar -ctl list "
        "-adcin yes -cepdir . -cepext .raw -remove_silence no -dither yes -seed 1 -hyp heard -logfn log";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);

    std::vector<std::string> heard;
    std::ifstream in(scratch.path() / "heard");
    for (std::string line; std::getline(in, line);) {
        // A line ends in a bracket with the file's name and score, which goes first. Then the 20
        // characters of the warm-up go, leaving the phrase. A shorter line becomes empty and so
        // matches no phrase.
        line.erase(line.rfind(" ("));
        heard.push_back(line.erase(0, warmUpWords.size()));
    }
    return heard;
}

} // namespace ear
