/*
 * Checks the laptop board in its three modes: letters with their words, words with blanks to fill,
 * and counting objects. Board puts the mode into the shared Level_Index, opens the screen and
 * offers helpers that press keys and read the display. Tests then compare texts, pictures, sounds
 * and, where placement matters, single pixels. Timing is part of what they check, because finished
 * words and rounds stay on show for a while before the next one takes over.
 */
#include "game/app/Progress.h"
#include "game/laptop/LetterEntry.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <set>

namespace playtest {
namespace {

using game::Level_Index;

constexpr int Alphabet = 1;
constexpr int Words = 3;
constexpr int Counting = 5;
constexpr const char* Home = "Level_Screennext_button.png";
constexpr const char* Oops = "SorryYouAreWrong.mp3";

template <class Base>
class Board : public Base {
protected:
    // The mode has to be set before the screen opens. What the opening itself records is dropped,
    // so tests see only the results of their own taps.
    void openBoard(int mode) {
        Level_Index = mode;
        this->open("PlayArea");
        this->forget();
    }

    void type(std::string_view letters) {
        for (const char letter : letters) this->tapOn(std::string("Atoz_up_") + letter);
    }

    void answer(std::size_t number) { this->tapOn("Number_Key_UP_" + std::to_string(number) + ".png"); }

    /// The part of the window that is the laptop's screen.
    Rect display() const { return {this->design({228, 305}), this->design({680, 315})}; }

    std::vector<Seen> picturesOnDisplay() const {
        std::vector<Seen> pictures = this->shown("");
        // Leaves the pictures that belong to the exercise: texts, the counting numbers, anything
        // wider than the display and whatever is centred outside it are removed.
        std::erase_if(pictures, [&](const Seen& seen) {
            return seen.text || seen.picture == "Count_Number.png" || seen.box.size.x > display().size.x ||
                   !display().contains(seen.centre());
        });
        return pictures;
    }

    /// The height of the first pixel of that colour, going up from a point.
    float footOf(engine::Color colour, Vec2 from) {
        while (from.y < display().top() && this->colorAt(from) != colour) ++from.y;
        // When the colour is not met, this is the first height tried at or above the display's
        // top.
        return from.y;
    }
};

using PlayAreaBoard = Board<ScreenTest>;
using PlayAreaAtEverySize = Board<SizedScreenTest>;
AT_EVERY_SIZE(PlayAreaAtEverySize);

TEST_P(PlayAreaAtEverySize, EveryLetterShowsAndSpeaksItsWord) {
    const Names words{"Apple",      "Ball",       "Cat",   "Dog",    "Elephant", "Fish",   "Goat",
                      "Helicopter", "Ice cream",  "Jet",   "Kite",   "Lion",     "Monkey", "Nose",
                      "Orange",     "Pencil",     "Queen", "Rabbit", "Sun",      "Truck",  "Umbrella",
                      "Van",        "Watermelon", "X-ray", "Yo Yo",  "Zebra"};
    openBoard(Alphabet);
    for (int index = 0; const std::string& word : words) {
        SCOPED_TRACE(word);
        // The index moves on here, so from now on it is the letter's number counted from 1: a goes
        // with Alphabet_name_1_.
        const std::string letter(1, static_cast<char>('a' + index++));
        forget();
        type(letter);
        wait(3.2);
        EXPECT_EQ(texts(), Names{word});
        EXPECT_FALSE(picturesOnDisplay().empty());
        EXPECT_EQ(recorded("particles"), Names{"comp_star.plist"});
        // Stops the test before the list is indexed. The second of the three sounds is left
        // unchecked.
        ASSERT_EQ(sounds().size(), 3u);
        EXPECT_EQ(sounds()[0], letter + ".mp3");
        EXPECT_TRUE(sounds()[2].starts_with("Alphabet_name_" + std::to_string(index) + "_"));
    }
}

TEST_F(PlayAreaBoard, ANewLetterReplacesThePictureButLetsTheOldOneFinishSpeaking) {
    openBoard(Alphabet);
    type("e");
    // Early enough that the elephant is still in parts and its whole picture is not shown.
    wait(0.47);
    EXPECT_TRUE(shows("animal_11_part"));
    EXPECT_FALSE(shows("animal_11_full"));

    type("f");
    wait(1.6);
    EXPECT_TRUE(all("animal_").empty());
    // Both letters play to the end: the e's remaining sounds arrive after the f was typed,
    // although its picture has gone.
    EXPECT_EQ(sounds(), (Names{"e.mp3", "f.mp3", "Four.mp3", "Four.mp3", "Alphabet_name_5_Name.wav",
                               "Alphabet_name_6_Name.mp3"}));

    type("k");
    wait(2);
    EXPECT_TRUE(shows("ShapeScreen_OBJ_8.png")) << "the fish's frames must have stopped";
}

TEST_F(PlayAreaBoard, EachFrameOfALetterLooksDifferentFromTheOneBefore) {
    const auto inkOf = [](const std::string& picture) {
        // Reduces a picture to one sum of colour and alpha per pixel. Frames with different
        // numbers of pixels count as different as well.
        const engine::Bitmap photo = drawnAlone(picture);
        std::vector<int> ink;
        for (const engine::Rgba& pixel : std::span(photo.first.get(), photo.width * photo.height))
            ink.push_back(pixel.r + pixel.g + pixel.b + pixel.a);
        return ink;
    };
    for (int key = 0; key < 26; ++key) {
        const Names& frames = game::letterEntry(key).frames;
        for (std::size_t i = 1; i < frames.size(); ++i)
            EXPECT_FALSE(inkOf(frames[i]) == inkOf(frames[i - 1])) << frames[i];
    }
}

TEST_F(PlayAreaBoard, AStrayTouchDoesNotBlowUpTheApple) {
    openBoard(Alphabet);
    type("a");
    tap({100, 400});
    wait(4.6);
    // The apple has to end between 240 and 260 wide, as if the touch had not happened.
    EXPECT_NEAR(find("Fruit_New_1.png").box.size.x, 250, 10);
}

TEST_F(PlayAreaBoard, AKeyStaysDownUntilATouchEndsOnIt) {
    openBoard(Alphabet);
    const Vec2 a = find("Atoz_up_a").centre();
    drag({a, find("Atoz_up_c").centre()});
    // One pressed key means that a stayed down and that c, where the touch ended, did not go down.
    EXPECT_EQ(shown("Atoz_Press_").size(), 1u);
    drag({{100, 400}, a});
    EXPECT_FALSE(shows("Atoz_Press_"));
    EXPECT_EQ(texts(), Names{"Apple"});
}

TEST_F(PlayAreaBoard, HomeClicksExceptOnTheAlphabetAndAnUnknownModeIsBare) {
    open("ChooseBunch");
    wait(7); // Until its intro is silent.
    for (const int mode : {Alphabet, Words, Counting, -7}) {
        SCOPED_TRACE(mode);
        openBoard(mode);
        wait(0.4);
        // In the unknown mode a tap on the board must add no sound to the click of the home
        // button.
        if (mode < 0) tap({460, 230});
        tapOn(Home);
        EXPECT_EQ(sounds(), mode == Alphabet ? Names{} : Names{"10 - tools selcet.mp3"});
        EXPECT_TRUE(waitUntil([&] { return top() == "ChooseBunch"; }));
    }
}

TEST_P(PlayAreaAtEverySize, AllWordsAreSpeltAndThenOnlyHomeAnswers) {
    const Names words{"Head", "Leg",   "Hand", "Mouth",     "Neck",     "Finger", "Ear",       "Eye",    "Nose",
                      "Papa", "Phone", "Cow",  "Xylophone", "Umbrella", "Monkey", "Ice Cream", "Grapes", "Elephant",
                      "Sun",  "Apple", "Well", "Yo Yo",     "Tap",      "Pot",    "Lion",      "Hen",    "Dog"};
    openBoard(Words);
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        ASSERT_EQ(texts().size(), 1u);
        ASSERT_EQ(picturesOnDisplay().size(), 1u);
        EXPECT_GE(picturesOnDisplay()[0].box.bottom(), display().bottom());

        // The word's text keeps its blanks, and every typed letter becomes a text of its own. For
        // Head the list grows from He_d to He_d and a.
        Names expected = texts();
        std::string filled = expected[0];
        for (std::size_t blank; (blank = filled.find('_')) != std::string::npos;) {
            filled[blank] = word.at(blank);
            expected.emplace_back(1, word[blank]);
            // Keys are named in lower case, while the letter on show keeps the case it has in the
            // word.
            type(std::string(1, static_cast<char>(std::tolower(word[blank]))));
        }
        EXPECT_EQ(filled, word);
        EXPECT_EQ(texts(), expected);
        // The finished word stays for about two seconds before the next one appears.
        wait(2.1);
    }
    EXPECT_FALSE(heard(Oops));
    // One burst for 27 words: it comes at the end of the list, not after each word.
    EXPECT_EQ(recorded("particles"), Names{"Glitter.plist"});

    forget();
    down(find("Atoz_up_g").centre());
    EXPECT_EQ(sounds(), Names{});
    EXPECT_FALSE(shows("Atoz_Press_"));
    tapOn(Home);
    EXPECT_TRUE(waitUntil([&] { return top() == "ChooseBunch"; }));
}

TEST_F(PlayAreaBoard, AWrongLetterShowsInTheBlankThatIsDue) {
    openBoard(Words);
    // One letter for each of the first twelve words, which have a single blank each: a for Head, g
    // for Leg, d for Hand and so on to w for Cow. Xylophone is next, with two blanks.
    for (const char letter : std::string_view("agduknryspew")) {
        type({&letter, 1});
        type("z"); // Lost: the finished word is still on show.
        wait(2.1);
    }
    EXPECT_FALSE(heard(Oops));

    type("h");
    EXPECT_EQ(texts(), (Names{"Xyl_p_one", "h"}));
    // The first o replaces the wrong h and fills its blank; the second is wrong for the blank that
    // wants an h. With the h before, that makes two mistakes.
    type("oo");
    wait(3);
    EXPECT_EQ(texts(), (Names{"Xyl_p_one", "o", "o"}));
    EXPECT_EQ(timesHeard(Oops), 2);
    type("h");
    wait(2.1);
    EXPECT_EQ(texts(), Names{"Um_rell_"});
}

TEST_F(PlayAreaBoard, ATypedLetterStandsOnItsBlankAndOnTheBaseline) {
    constexpr engine::Color WordInk{30, 1, 160};
    openBoard(Words);
    // A wrong letter keeps He_d on show, and its red sets it apart from the ink of the word.
    type("z");
    wait(0.4);
    const std::vector<Seen> nodes = tree();
    const Rect word = std::ranges::find(nodes, "He_d", &Seen::text)->box;
    const float letterX = std::ranges::find(nodes, "z", &Seen::text)->centre().x;
    const float baseline = footOf(WordInk, word.origin + Vec2(13, 15)); // Under the stem of the H.
    // The search starts 10 below the baseline, so a letter that hangs too low is noticed as well
    // as one that floats.
    EXPECT_NEAR(footOf({255, 0, 0}, {letterX, baseline - 10}), baseline, 2);

    // Going up from the bottom of the word's box, the first ink at this place is the underscore; 2
    // more lands inside its stroke.
    const float underscore = footOf(WordInk, {letterX, word.bottom()}) + 2;
    // Ink 20 to either side and none at 32 shows that the underscore is centred under the letter.
    for (const float offset : {-32.0f, -20.0f, 20.0f, 32.0f})
        EXPECT_EQ(colorAt({letterX + offset, underscore}) == WordInk, std::abs(offset) < 25) << offset;
}

TEST_P(PlayAreaAtEverySize, TwelveRoundsAskForEveryNumberOnce) {
    openBoard(Counting);
    std::set<std::size_t> asked;
    for (int round = 0; round < 12; ++round) {
        wait(0.4);
        EXPECT_FALSE(shows("Count_Number.png"));
        const std::vector<Seen> objects = picturesOnDisplay();
        // Twelve rounds can only fill a set of twelve if no number of objects comes twice.
        asked.insert(objects.size());

        forget();
        Names counts;
        for (const Seen& object : objects) {
            tap(object.centre());
            // A second tap on a counted object must neither speak nor count again.
            tap(object.centre());
            counts.push_back("Number_name_" + std::to_string(counts.size() + 1) + ".wav.mp3");
        }
        EXPECT_EQ(sounds(), counts);
        EXPECT_EQ(texts().back(), std::to_string(objects.size()));

        // A wrong answer puts a number on every object, and the round stays open for the right
        // one. With twelve objects this presses key 13.
        answer(objects.size() + 1);
        wait(1.3);
        EXPECT_EQ(shown("Count_Number.png").size(), objects.size());
        answer(objects.size());
        EXPECT_EQ(timesHeard(Oops), 1);
        // Together with the wait at the top of the loop, this gives the next round 1.6 seconds to
        // appear.
        wait(1.2);
    }
    EXPECT_EQ(asked, (std::set<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(PlayAreaBoard, TheRoundGoesOnAfterAVisitToNumberTracing) {
    openBoard(Counting);
    wait(0.4);
    const std::size_t count = picturesOnDisplay().size();
    tap(picturesOnDisplay()[0].centre());

    // Any value but 1 would do; it shows that opening number tracing sets the tool itself.
    game::Tool_Index = 9;
    tapOn("NUMBERTRACING.png");
    EXPECT_EQ(top(), "Number_Tracing");
    EXPECT_EQ(game::Tool_Index, 1);
    back();
    ASSERT_EQ(top(), "PlayArea");
    // The count of one survives the visit, and the answer worked out before it is still the right
    // one.
    EXPECT_EQ(texts(), Names{"1"});

    forget();
    answer(count);
    EXPECT_EQ(sounds(), Names{"Awesome.wav"});
}

} // namespace
} // namespace playtest
