/*
 * Measures the finished sounds in the asset folder for loudness, pitch, length and timing, so that
 * folder must be baked before these tests run. The measures come from the ear: levels in decibels
 * below full scale, pitches as MIDI keys and times in seconds. Excerpts throw when they reach past
 * the end, so a sound that is too short fails its test as well.
 */
#include "tests/bake/sounds/Ear.h"
#include "tools/bake/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ear;

const std::string Twinkle = "Twinkle Twinkle Full Mix w cheer.mp3";
const std::string Farm = "Old MacDonald had a farm E I E I O.mp3";
const std::string Johny = "jonyjony.mp3";
const std::vector<std::string> Tunes{"BGSound_Welcome.mp3", "BGSound_Level.mp3", "BGSound_Puzzle.mp3",
                                     "BGSound_FishToy.mp3", "BGSound_ABCTrace.mp3"};

// Windows of 0.1 s start 0.05 s apart, so a short burst is not split between two of them. The
// strength of the whole is the starting value, which covers sounds too short for a window. The
// spare 0.01 s in the bound keeps rounding to samples from pushing the last excerpt past the end.
double strongestTenthOfASecond(Sound sound) {
    double strongest = strengthOf(sound);
    for (double from = 0; from + 0.11 < secondsOf(sound); from += 0.05)
        strongest = std::max(strongest, strengthOf(excerpt(sound, from, 0.1)));
    return strongest;
}

double largestStepIn(Sound sound) {
    double largest = 0;
    for (std::size_t i = 1; i < sound.size(); ++i)
        largest = std::max<double>(largest, std::abs(sound[i] - sound[i - 1]));
    return largest;
}

TEST(BakedSounds, NoneIsFaintBlaringClippedOrLate) {
    for (const char* extension : {".mp3", ".wav"}) {
        const auto files = bake::filesBelow(ASSET_FOLDER, extension);
        // With no files the loop below would pass without having heard anything.
        ASSERT_FALSE(files.empty());
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename());
            const Samples sound = baked(file.filename());
            // The measures that follow need samples to work on, so a sound without them must stop
            // the test here.
            ASSERT_GT(secondsOf(sound), 0.05);
            const double strength = strongestTenthOfASecond(sound);
            EXPECT_GT(strength, -26);
            EXPECT_LT(strength, -6);
            EXPECT_LT(peakOf(sound), -1);
            EXPECT_LT(onsetOf(sound), 0.03);
        }
    }
}

TEST(BakedSounds, KeysRiseInTuneInCMajor) {
    const struct {
        int instrument, keys, lowest;
    } instruments[]{{1, 5, 60}, {2, 7, 60}, {3, 5, 60}, {4, 7, 72}, {5, 8, 60}, {8, 5, 60}};
    // Semitones above the lowest key. The last entry, the octave, serves the instrument with eight
    // keys: its top key is 60 + 12 = 72.
    constexpr int MajorScale[]{0, 2, 4, 5, 7, 9, 11, 12};

    for (const auto [instrument, keys, lowest] : instruments) {
        for (int key = 0; key < keys; ++key) {
            const auto name = "Music_" + std::to_string(instrument) + "_Key_" + std::to_string(key + 1) + ".mp3";
            // The first 0.1 s is skipped so that the held tone is measured rather than its attack.
            // The tolerance is in semitones.
            EXPECT_NEAR(pitchOf(excerpt(baked(name), 0.1, 0.25)), lowest + MajorScale[key], 0.15) << name;
        }
    }
}

TEST(BakedSounds, MusicLoopsWithoutAGapOrAClick) {
    std::vector<std::string> loops = Tunes;
    loops.insert(loops.end(), {Twinkle, Farm, Johny});
    for (const std::string& name : loops) {
        SCOPED_TRACE(name);
        const Samples music = baked(name);
        ASSERT_GE(secondsOf(music), 30);
        // Both are views into music, which has to outlive them.
        const Sound end = Sound(music).last(200), start = Sound(music).first(200);
        // The music must still sound at its end, the start may be at most 6 dB weaker than that
        // end, and the step from the last sample to the first may not exceed the largest step the
        // wave makes by itself on either side.
        EXPECT_GT(strengthOf(end), strengthOf(music) - 35);
        EXPECT_GT(strengthOf(start), strengthOf(end) - 6);
        EXPECT_LE(std::abs(start.front() - end.back()), std::max(largestStepIn(end), largestStepIn(start)));
    }
    // There is no tolerance here, so even a few samples of padding fail.
    EXPECT_EQ(secondsOf(baked(Farm)), 95) << "the encoder's padding would be heard as a stumble";
}

TEST(BakedSounds, TunesStayWellBelowTheVoice) {
    const double voice = strengthOf(baked("Matchtheshapes.wav"));
    for (const std::string& name : Tunes) EXPECT_LT(strengthOf(baked(name)), voice - 8) << name;
}

TEST(BakedSounds, RhymesAreSungOnPitchAndInTime) {
    // The start and the beat are in seconds: the second line begins after eight beats of 60/108 s,
    // at about 4.44 s. There is one key per beat, and a note held for two beats can be listed
    // twice, as only its pitch is checked.
    const struct {
        std::string song;
        double start, beat;
        std::vector<int> keys;
    } lines[]{
        {Twinkle, 5, 60.0 / 96, {57, 57, 64, 64, 66, 66, 64, 64, 62, 62, 61, 61, 59, 59, 57}},
        {Johny, 8 * 60.0 / 108, 60.0 / 108, {58, 58, 65, 65, 67, 67, 65, 65, 63, 63, 62, 62, 60, 60, 58}},
        // The farm's verses begin as the words on the screen change.
        {Farm, 0, 0.3125, {60, 60, 60, 55, 57, 57, 55, 55, 64, 64, 62, 62, 60}},
        {Farm, 20, 0.3125, {60, 60, 60, 55, 57, 57, 55}},
        {Farm, 45, 0.3125, {60, 60, 60, 55, 57, 57, 55}},
        {Farm, 70, 0.3125, {60, 60, 60, 55, 57, 57, 55}},
    };
    for (const auto& [song, start, beat, keys] : lines) {
        const Samples music = baked(song);
        EXPECT_GT(strengthOf(music), -22) << song << ": one spike can force a whole song down";
        // Listens from 15% to 45% of the beat, clear of the change of note on either side. With a
        // beat of 0.625 s and a start of 5 s, the third key is measured from about 6.34 s for
        // about 0.19 s.
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_NEAR(pitchOf(excerpt(music, start + (i + 0.15) * beat, 0.3 * beat)), keys[i], 0.35)
                << song << ", beat " << i << " after " << start << " s";
    }
}

TEST(BakedSounds, NoneRunsIntoTheWordsThatFollowIt) {
    for (char letter = 'a'; letter <= 'z'; ++letter)
        EXPECT_LT(secondsOf(baked(letter + std::string(".mp3"))), 0.7) << letter;
    EXPECT_LT(secondsOf(baked("Four.mp3")), 0.65);
    for (int n = 1; n <= 10; ++n) EXPECT_LT(secondsOf(baked("Vehicle_" + std::to_string(n) + ".mp3")), 1.5) << n;
}

} // namespace
