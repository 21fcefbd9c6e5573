/*
 * Checks that the spoken files can be understood. Each test pairs files with the words they should
 * say, and expectUnderstood decodes the files, offers the recogniser the whole list of phrases as
 * choices and counts the wrong answers. A sound is thus judged against the other phrases in its
 * own test, so adding a phrase can change what is heard in the rest.
 */
#include "tests/bake/sounds/Ear.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Saying {
    std::string file, words;
};

/// The recogniser is no perfect listener, so a few misses are its own.
void expectUnderstood(const std::vector<Saying>& sayings, int missesAllowed) {
    std::vector<ear::Samples> sounds;
    std::vector<std::string> phrases;
    for (const auto& [file, words] : sayings) {
        // Sounds and phrases are filled in step, so one index serves for both and for the answers.
        sounds.push_back(ear::baked(file));
        phrases.push_back(words);
    }
    const std::vector<std::string> heard = ear::recognise(sounds, phrases);
    // The loop below uses one index for three lists, so a missing answer has to end the check
    // here.
    ASSERT_EQ(heard.size(), sayings.size());

    int misses = 0;
    std::ostringstream report;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // The text must match exactly, so a phrase has to be spelled as the recogniser writes it.
        if (heard[i] == phrases[i]) continue;
        ++misses;
        report << sayings[i].file << " sounds like \"" << heard[i] << "\"\n";
    }
    // The misses are listed only when there are too many of them.
    EXPECT_LE(misses, missesAllowed) << report.str();
}

std::string inWords(int number) {
    // The first entry is empty to let a number serve as its own index.
    static const std::string small[]{"",         "one",     "two",     "three",     "four",     "five",    "six",
                                     "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const std::string tens[]{"twenty",  "thirty", "forty",  "fifty",      "sixty",
                                    "seventy", "eighty", "ninety", "one hundred"};
    // 42 takes tens[2], "forty", and adds " two". 100 takes tens[8] and adds nothing, as its last
    // digit is zero. From 110 on the index would run past the table.
    return number < 20 ? small[number] : tens[number / 10 - 2] + (number % 10 ? " " + small[number % 10] : "");
}

TEST(Speech, NumbersAreUnderstood) {
    std::vector<Saying> sayings;
    for (int n = 1; n <= 100; ++n) {
        const std::string digits = std::to_string(n);
        // True for 11 to 20 and for even numbers above that: 22 is read from Number_22.mp3, but 21
        // from Number_name_21.wav.mp3 and 10 from Number_name_10.wav.mp3.
        const bool fromKeypad = n > 10 && (n <= 20 || n % 2 == 0);
        sayings.push_back(
            {fromKeypad ? "Number_" + digits + ".mp3" : "Number_name_" + digits + ".wav.mp3", inWords(n)});
    }
    expectUnderstood(sayings, 2);
}

TEST(Speech, LettersAreUnderstood) {
    std::vector<Saying> sayings;
    // The braces build a string of two characters, such as "b.", which is how the pronouncing
    // dictionary spells the name of a letter.
    for (char letter = 'a'; letter <= 'z'; ++letter) sayings.push_back({letter + std::string(".mp3"), {letter, '.'}});
    expectUnderstood(sayings, 4);
}

TEST(Speech, EachLetterHasItsWord) {
    // The order matters, because the position, counted from 1, is the number in the file name.
    const std::string words[]{"apple",      "ball",       "cat",   "dog",    "elephant", "fish",   "goat",
                              "helicopter", "ice cream",  "jet",   "kite",   "lion",     "monkey", "nose",
                              "orange",     "pencil",     "queen", "rabbit", "sun",      "truck",  "umbrella",
                              "van",        "watermelon", "x ray", "yo yo",  "zebra"};
    std::vector<Saying> sayings;
    for (int n = 1; const std::string& word : words) {
        // True when the word begins with one of these letters, since only then is the first match
        // at position 0. "ball" is a .wav, while "cat" has its first match at 1 and is an .mp3.
        const bool isWav = word.find_first_of("abdehmotwz") == 0;
        sayings.push_back({"Alphabet_name_" + std::to_string(n++) + (isWav ? "_Name.wav" : "_Name.mp3"), word});
    }
    expectUnderstood(sayings, 1);
}

TEST(Speech, NamesPraiseAndInstructionsAreUnderstood) {
    // The words are what is spoken, which the file name need not tell: SorryYouAreWrong.mp3 says
    // "oops try again".
    std::vector<Saying> sayings{{"Awesome.wav", "awesome"},
                                {"Weldone.wav", "well done"},
                                {"thatsGreat.mp3", "that's great"},
                                {"SorryYouAreWrong.mp3", "oops try again"},
                                {"SortbySize.wav", "sort by size"},
                                {"Matchtheshapes.wav", "match the shapes"},
                                {"Vehicle_Voice_3.mp3", "fire truck"},
                                {"Vehicle_Voice_9.mp3", "tractor"}};
    // Taking each literal as a std::string lets the file's ending be added with a plus.
    for (std::string colour : {"blue", "purple", "red", "green", "orange", "pink", "yellow", "brown", "gray", "black"})
        sayings.push_back({colour + "Color.mp3", colour});
    for (std::string animal : {"pig", "panda", "bear", "leopard", "giraffe", "camel", "monkey"})
        sayings.push_back({animal + "_Voice.mp3", animal});
    expectUnderstood(sayings, 2);
}

} // namespace
