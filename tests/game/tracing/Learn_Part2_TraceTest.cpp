/*
 * Traces letters with the game's own figures, mapped from the board's units to the window.
 * openLetter sets the globals for the letter and its page before it opens the screen, and the
 * other helpers find the board anew at each call, so they work at any window size. The tests cover
 * finishing a letter, the order of the markers, the pencil's place between strokes, and moving
 * about on the stand that lists the letters.
 */
#include "game/app/Progress.h"
#include "game/tracing/LetterFigures.h"
#include "tests/game/tracing/Finger.h"
#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

using namespace game;

template <class Base>
struct WithLetters : Base {
    // Letters count from 1, so A is 1 and Z is 26.
    static int indexOf(char letter) { return letter - 'A' + 1; }

    void openLetter(char letter) {
        Tool_Index = indexOf(letter);
        // The stand holds six letters to a page: F is on page 1, G on page 2, and Y and Z are
        // alone on page 5.
        NEXT = (letter - 'A') / 6 + 1;
        this->open("Learn_Part2_Trace");
    }
    // The board is 702 units wide with its middle at x = 351, so x runs from 0 at its left edge to
    // 702 at its right.
    ToWindow board() const { return within(this->find("Trace_BG_Alphabet.png").box, 702, {351, 243}); }
    void traceLetter(char letter, const Miss& off = {}) { trace(*this, letterFigure(indexOf(letter)), board(), off); }
    void traceStroke(char letter, int stroke) { trace(*this, {letterFigure(indexOf(letter))[stroke]}, board()); }
    bool showsLetter(char letter) const { return this->shows(std::string("Doted_") + letter + ".png"); }
    // The arrows lie below the board, near its two ends, and are tapped by place.
    void tapPrevious() { this->tap(board()({0, -40})); }
    void tapNext() { this->tap(board()({700, -40})); }
};

using LetterTracing = WithLetters<ScreenTest>;
using LetterTracingAtEverySize = WithLetters<SizedScreenTest>;
AT_EVERY_SIZE(LetterTracingAtEverySize);

TEST_P(LetterTracingAtEverySize, ATracedLetterTakesTheChosenColourAndLeadsToTheNext) {
    openLetter('F');
    EXPECT_EQ(recorded("music").back(), "BGSound_ABCTrace.mp3");
    forget();
    tapOn("Color_Icon_10.png");
    traceLetter('F');
    EXPECT_EQ(timesHeard("btn.mp3"), 10);

    // The letter has to be gone before the colour is read, and the limit keeps that reading ahead
    // of the next letter.
    ASSERT_TRUE(waitUntil([&] { return !showsLetter('F'); }, 0.9));
    EXPECT_EQ(colorAt(board()({283, 160})), (Color{3, 233, 247}));
    tapOn("Level_Screennext_button.png");
    // The button was tapped while the reward was under way, yet the screen moves on by one letter
    // only. F ends its page, so the stand turns as well.
    wait(2.1);
    EXPECT_EQ(recorded("particles"), Names{"comp_star.plist"});
    EXPECT_TRUE(showsLetter('G'));
    EXPECT_EQ(texts(), (Names{"G", "H", "I", "J", "K", "L"}));
}

TEST_F(LetterTracing, AFingerWellOffTheDotsCompletesEveryLetterAndAfterZComesA) {
    openLetter('A');
    for (const Miss& off : WellOffTheDots) {
        // The screen is not opened again: each finished letter brings the next, and the A after Z
        // starts the round for the next kind of miss.
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const char next = letter == 'Z' ? 'A' : static_cast<char>(letter + 1);
            // Throws when the stand has no such label, so this checks that the stand turns along
            // with the letters.
            EXPECT_NO_THROW(labelled(*this, {letter}));
            traceLetter(letter, off);
            ASSERT_TRUE(waitUntil([&] { return showsLetter(next); }, 3)) << letter << " " << off.name;
        }
    }
}

TEST_F(LetterTracing, MarkersPassOnlyInOrderAndOnlyAfterATouchOnTheFirst) {
    openLetter('L');
    const std::vector<Vec2> backwards{board()({426, 90}), board()({264, 90}), board()({264, 330})};
    // Ends close to the first marker, which is not enough to begin: a drag that started elsewhere
    // neither paints nor passes a marker.
    drag({backwards[0], backwards[1], board()({264, 396})});
    EXPECT_FALSE(heard("btn.mp3") || shows("Nail_brush_partDummy_22.png"));

    tap(board()({264, 394}));
    // After the tap the same way back does paint, but no marker sounds, because the markers are
    // met in the wrong order.
    drag(backwards);
    EXPECT_TRUE(shows("Nail_brush_partDummy_22.png"));
    EXPECT_FALSE(heard("btn.mp3"));
}

TEST_F(LetterTracing, ThePencilWaitsAtTheStartOfEachStroke) {
    // C, G, O, S, U and Z are left out.
    for (const char letter : std::string("ABDEFHIJKLMNPQRTVWXY")) {
        openLetter(letter);
        const LetterItem& item = letterItem(indexOf(letter));
        for (int stroke = 0; stroke < std::ssize(item.handOvers); ++stroke) {
            traceStroke(letter, stroke);
            wait(1.2);
            const Rect pencil = find(numbered("Trace_Icon_%d_1.png", indexOf(letter))).box;
            // The point is 33 pixels below the middle of the pencil's picture, except after the
            // second stroke of M, where the pencil is turned over.
            const bool upsideDown = letter == 'M' && stroke == 1;
            const Vec2 point = pencil.centre() + Vec2(0, upsideDown ? 33 : -33);
            // The hand-overs are stored last stroke first, so they are read from the back: stroke
            // 0 uses the final entry. The value found there is an index into the markers.
            const Vec2 start = item.markers[item.handOvers.rbegin()[stroke].last];
            EXPECT_LT(glm::distance(point, board()(start)), 8) << letter << stroke;
        }
    }
}

TEST_F(LetterTracing, TheArrowsTurnTheStandAndStopAtItsEnds) {
    openLetter('C');
    forget();
    tapPrevious();
    EXPECT_TRUE(showsLetter('C'));
    // Four turns lead from page 1 to page 5. The fifth tap has nowhere to go and makes no sound,
    // as did the tap on the previous arrow on page 1.
    for (int turn = 0; turn < 5; ++turn) tapNext();
    EXPECT_EQ(timesHeard("PlayButton.mp3"), 4);
    EXPECT_EQ(texts(), (Names{"Y", "Z"}));

    tap(board()({620, -40}));
    EXPECT_TRUE(showsLetter('Y'));
    tap(labelled(*this, "Z"));
    EXPECT_TRUE(showsLetter('Z'));
    tapPrevious();
    // Turning to a page shows its first letter: S for page 4, just as Y came up on page 5.
    EXPECT_TRUE(showsLetter('S'));
    EXPECT_EQ(stack().size(), 2u);
}

TEST_F(LetterTracing, ALetterChosenOnTheStandStartsCleanWhateverWasUnderWay) {
    for (const bool justFinished : {false, true}) {
        openLetter('C');
        traceLetter('C');
        if (justFinished) {
            ASSERT_TRUE(waitUntil([&] { return !shows("Trace_Icon_3_1.png"); }, 0.6));
        }
        tap(labelled(*this, "B"));
        // Longer than a finished letter takes to bring the next, so a step left over from C would
        // have replaced B by now.
        wait(4);
        EXPECT_TRUE(showsLetter('B') && shows("Trace_Icon_2_1.png"));
        EXPECT_FALSE(shows("Nail_brush_partDummy_22.png"));
        EXPECT_EQ(shown("Trace_Icon_2_2.png").size(), 12u);
    }
}

TEST_F(LetterTracing, IndicesOutOfRangeDoNoHarm) {
    Tool_Index = 100;
    open("Learn_Part2_Trace");
    EXPECT_TRUE(showsLetter('A'));

    Tool_Index = 3;
    NEXT = 9;
    open("Learn_Part2_Trace");
    tap(labelled(*this, "F"));
    tapPrevious();
    EXPECT_TRUE(showsLetter('C'));
}

} // namespace
} // namespace playtest
