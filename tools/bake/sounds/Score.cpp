/*
 * Turns the words of a step into timed notes or chords. A melody and an accompaniment share one
 * path: readCells checks the bars, and scoreOf lays the cells end to end, asking a KeyFinder for
 * the key of each name. The finder is what differs: one reads note names, the other looks up the
 * chord sounding at that time.
 */
#include "tools/bake/sounds/Score.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace bake::sounds {
namespace {

constexpr int Octave = 12;

const std::map<std::string, int> DrumKeys{
    {"kick", 36},   {"rim", 37},     {"snare", 38},     {"clap", 39},     {"floortom", 43},   {"hihat", 42},
    {"midtom", 47}, {"openhat", 46}, {"hightom", 50},   {"crash", 49},    {"tambourine", 54}, {"cowbell", 56},
    {"bongo", 60},  {"shaker", 82},  {"woodblock", 76}, {"lowblock", 77}, {"triangle", 81}};

/// Takes "C", "F#" or "Bb" off the front of `name`; gives its semitones above C.
std::optional<int> takePitchClass(std::string_view& name) {
    // A letter's first position is its distance from C: D is found at 2, F at 5, B at 11. The
    // doubled letters stand for the black keys.
    const auto natural = name.empty() ? name.npos : std::string_view("CCDDEFFGGAAB").find(name.front());
    if (natural == name.npos) return {};
    name.remove_prefix(1);
    // 1 for a sharp, -1 for a flat, 0 for neither. Cb gives -1 and B# gives 12; the octave is not
    // wrapped here.
    const int accidental = name.starts_with('#') - name.starts_with('b');
    name.remove_prefix(std::abs(accidental));
    return static_cast<int>(natural) + accidental;
}

int keyOf(const std::string& name, const Step& step) {
    if (const auto drum = DrumKeys.find(name); drum != DrumKeys.end()) return drum->second;
    std::string_view octave = name;
    const auto pitchClass = takePitchClass(octave);
    if (!pitchClass || octave.size() != 1 || octave[0] < '0' || octave[0] > '8')
        step.fail("\"" + name + "\" is not a note");
    // MIDI's octave 0 begins at key 12, hence the + 1: C4 is 0 + 12 * 5 = 60, and Cb4 is 59, the B
    // below it.
    return *pitchClass + Octave * (octave[0] - '0' + 1);
}

Chord chordOf(const std::string& name, const Step& step) {
    std::string_view quality = name;
    // What is left after the root must be nothing or "m": Bbm has root 10 and is minor.
    const auto root = takePitchClass(quality);
    if (!root || (!quality.empty() && quality != "m")) step.fail("\"" + name + "\" is not a chord");
    return {*root, quality == "m"};
}

/// Semitones from a chord's root up to one of its tones.
int intervalOf(const std::string& tone, Chord chord, const Step& step) {
    const int third = chord.minor ? 3 : 4;
    const std::map<std::string, int> intervals{{"1", 0},      {"3", third},           {"5", 7},
                                               {"8", Octave}, {"10", Octave + third}, {"12", Octave + 7}};
    if (!intervals.contains(tone)) step.fail("\"" + tone + "\" is not a chord tone");
    return intervals.at(tone);
}

/// The step's words without their bar lines. A bar that differs from the first in length is a slip of the pen.
std::vector<std::string> readCells(Step& step) {
    std::vector<std::string> cells;
    // Cells counted per bar. The first bar needs no line before it, and a line at either end would
    // open an empty bar, which fails.
    std::vector<int> bars{0};
    for (std::string& word : step.words()) {
        if (word == "|") {
            bars.push_back(0);
        } else {
            ++bars.back();
            cells.push_back(std::move(word));
        }
    }
    // A step without any words fails here as well, as one empty bar, so callers get at least one
    // cell.
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        if (bars[bar] != bars.front() || bars[bar] == 0)
            step.fail("bar " + std::to_string(bar + 1) + " has " + std::to_string(bars[bar]) +
                      " steps, and the first has " + std::to_string(bars.front()));
    return cells;
}

using KeyFinder = std::function<int(const std::string& name, double time)>;

Score scoreOf(const std::vector<std::string>& cells, double cellLength, const KeyFinder& keyAt) {
    Score score;
    // Index of the first note that a "." prolongs; the notes from here on sound together.
    std::size_t firstSounding = 0;
    for (const std::string& cell : cells) {
        // A "." leaves the mark, so the latest notes go on. A "-" moves it past the last note, so
        // nothing grows, not even by a "." after it.
        if (cell != ".") firstSounding = score.notes.size();
        if (cell != "." && cell != "-") {
            std::istringstream together(cell);
            for (std::string name; std::getline(together, name, '+');)
                score.notes.push_back({keyAt(name, score.length), score.length});
        }
        // With cells of 0.5 s, "C4 . -" gives one note of 1 s in a score of 1.5 s.
        for (std::size_t i = firstSounding; i < score.notes.size(); ++i) score.notes[i].length += cellLength;
        score.length += cellLength;
    }
    return score;
}

} // namespace

Score readScore(Step& step, double beat) {
    const auto transposition = static_cast<int>(step.number("transpose", 0));
    // A step is counted in beats: step=1/2 with a beat of 0.5 s makes cells of 0.25 s.
    return scoreOf(readCells(step), step.positive("step", 1) * beat,
                   [&](const std::string& name, double) { return keyOf(name, step) + transposition; });
}

Harmony readHarmony(Step& step, double beat) {
    Harmony harmony{.chordLength = step.positive("beats", 4) * beat};
    for (const std::string& name : readCells(step)) harmony.chords.push_back(chordOf(name, step));
    return harmony;
}

Score readAccompaniment(Step& step, double beat, const Harmony& harmony) {
    if (harmony.chords.empty()) step.fail("there are no chords to accompany");
    const int lowest = keyOf(step.option("lowest").value_or("F3"), step);
    const double cellLength = step.positive("step", 1) * beat;
    const std::vector<std::string> pattern = readCells(step);

    // Rounded, as the division may land just off a whole number. Four chords of 2 s in cells of
    // 0.5 s need 16 cells.
    std::vector<std::string> cells(std::lround(harmony.chords.size() * harmony.chordLength / cellLength));
    // The pattern runs on across chord changes; it does not restart with each chord.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = pattern[i % pattern.size()];

    return scoreOf(cells, cellLength, [&](const std::string& tone, double time) {
        // Times are sums of cell lengths and may fall a hair short of a chord's start. The small
        // addition keeps such a cell from taking the chord before.
        const Chord chord = harmony.chords.at(static_cast<std::size_t>(time / harmony.chordLength + 1e-6));
        // Puts the root in the octave that begins at `lowest`. From F3, key 53, a C chord gets 53
        // + (0 - 5 + 24) % 12 = 60, and a G chord 55. The two added octaves keep the remainder
        // from being negative.
        const int root = lowest + (chord.root - lowest % Octave + 2 * Octave) % Octave;
        return root + intervalOf(tone, chord, step);
    });
}

} // namespace bake::sounds
