/*
 * Plays the two-digit tracing screen, and 100 with its three digits, by stroking figures inside
 * the boxes of the digits on show. The number goes into a global before the screen opens, and the
 * tests read the same global back to see where play has led. Slots count the shown digits from the
 * left, and a digit takes paint only when those before it are done. The tests also follow the
 * pages of number labels, sixteen to a page from 21, and the ways out to other screens.
 */
#include "game/app/Progress.h"
#include "game/tracing/DigitFigures.h"
#include "tests/game/tracing/Finger.h"
#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

using namespace game;

constexpr Color Blue{0, 24, 255}, Red{254, 0, 0};

template <class Base>
struct WithDigits : Base {
    void openNumber(int number) {
        Tool_Index = number;
        this->open("Number_Trace_21_100");
    }
    // Throws if the slot is not on show, so a test of a missing digit fails rather than reads past
    // the end.
    Seen digit(int slot) const { return this->shown("Small_Trace_").at(slot); }
    ToWindow onDigit(int slot) const { return within(digit(slot).box, 608, DigitCentre); }
    void traceDigit(int slot, int value, const Miss& off = {}) { trace(*this, digitFigure(value), onDigit(slot), off); }
    void traceNumber(int number, const Miss& off = {}) {
        // The slot advances with the characters: 47 traces a 4 in slot 0 and then a 7 in slot 1,
        // and 100 fills three slots.
        for (int slot = 0; const char figure : std::to_string(number)) traceDigit(slot++, figure - '0', off);
    }
    void tapLeft() { this->tap(this->design({30, 35})); }
    void tapRight() { this->tap(this->design({1120, 35})); }
};

using TwoDigitTracing = WithDigits<ScreenTest>;
using TwoDigitTracingAtEverySize = WithDigits<SizedScreenTest>;
AT_EVERY_SIZE(TwoDigitTracingAtEverySize);

TEST_P(TwoDigitTracingAtEverySize, DigitAfterDigitIsColouredAndThenTheNumberIsSpoken) {
    openNumber(47);
    forget();
    traceDigit(0, 4);
    // No colour has been tapped yet, so this is the one the screen starts with.
    EXPECT_EQ(digit(0).tint, Blue);
    EXPECT_EQ(digit(1).tint, White);
    ASSERT_EQ(shown("Hand.png").size(), 1u);
    EXPECT_TRUE(digit(1).box.contains(find("Hand.png").centre()));

    tapOn("Color_Icon_3.png");
    traceDigit(1, 7);
    // The digit finished in blue turns red too: a new colour applies to the whole number.
    EXPECT_EQ(digit(0).tint, Red);
    EXPECT_EQ(colorAt(onDigit(1)({300, 398})), Red);
    EXPECT_FALSE(shows("Small_Dotted_") || shows("Hand.png"));

    tap(windowSize / 2.0f);
    wait(3.4);
    EXPECT_EQ(sounds(),
              (Names{"redColor.mp3", "cheer_star.mp3", "Awesome.wav", "Claping.mp3", "Number_name_47.wav.mp3"}));
    // The screen has moved on to 48 by itself.
    EXPECT_EQ(digit(1).picture, "Small_Trace_8.png");
}

TEST_F(TwoDigitTracing, AFingerWellOffTheDotsCompletesEveryNumberAndAHundredComesAgain) {
    for (const Miss& off : WellOffTheDots) {
        openNumber(21);
        for (int number = 21; number <= 100; ++number) {
            forget();
            traceNumber(number, off);
            wait(3.4);
            ASSERT_TRUE(heard(numbered("Number_name_%d.wav.mp3", number))) << number << " " << off.name;
            // The cheer depends on the last digit: 43 and 47 have it, 44, 45 and 46 do not.
            // Particles come at multiples of five, so 45 has them without a cheer.
            EXPECT_EQ(heard("cheer_star.mp3"), number % 10 < 4 || number % 10 > 6) << number;
            EXPECT_EQ(recorded("particles").empty(), number % 5 != 0) << number;
        }
        // After 100 the screen offers 100 again, while the labels still begin at 21.
        EXPECT_EQ(shown("Small_Dotted_").size(), 3u);
        EXPECT_EQ(texts().front(), "21");
    }
}

TEST_F(TwoDigitTracing, PaintNeedsTheDigitsStartAndItsTurnAndStaysInsideIt) {
    openNumber(71);
    const Vec2 foot = onDigit(0)({280, 70}), besideFoot = onDigit(0)({325, 70}), units = onDigit(1)({320, 200});
    const Color wall = colorAt(besideFoot);
    // Neither stroke may paint: the first begins partway down the 7, and the second traces the 1
    // before its turn.
    drag({onDigit(0)({300, 210}), foot});
    traceDigit(1, 1);
    EXPECT_EQ(colorAt(foot), White);
    EXPECT_EQ(colorAt(units), White);

    // From the digit's start the same foot is painted, but the cut across leaves the 7 unfinished,
    // so its tint stays white.
    drag({onDigit(0)({198, 396}), foot});
    EXPECT_EQ(colorAt(foot), Blue);
    EXPECT_EQ(colorAt(besideFoot), wall);
    EXPECT_EQ(digit(0).tint, White);
}

TEST_F(TwoDigitTracing, TheArrowsTurnThePagesAndALabelOpensItsNumber) {
    openNumber(30);
    // 30 lies on the page from 21 to 36, so the next begins at 37. The fifth tap finds no page
    // after 85 and adds no screen, which leaves the menu, the first page and four more.
    for (const int page : {37, 53, 69, 85, 85}) {
        tapRight();
        EXPECT_EQ(Tool_Index, page);
        EXPECT_EQ(texts().front(), std::to_string(page));
    }
    EXPECT_EQ(stack().size(), 6u);

    tap(labelled(*this, "100"));
    EXPECT_EQ(shown("Small_Trace_").size(), 3u);
    tapLeft();
    // 100 is on the page from 85, so one page back is 69 to 84.
    EXPECT_EQ(Tool_Index, 69);
    EXPECT_EQ(texts().back(), "84");
}

TEST_F(TwoDigitTracing, ANumberUncoveredByTheSmallOnesIsStillItself) {
    openNumber(28);
    tapLeft();
    EXPECT_TRUE(shows("Doted_1.png"));
    back();
    // The screen of small numbers lay on top of this one. Coming back must restore the index, or
    // the tracing below would count for another number.
    EXPECT_EQ(Tool_Index, 28);
    traceNumber(28);
    wait(3.4);
    EXPECT_TRUE(heard("Number_name_28.wav.mp3"));
    EXPECT_EQ(Tool_Index, 29);
}

TEST_F(TwoDigitTracing, TheBackButtonOpensTheCountingBoardEvenWithoutANumber) {
    Next_Index_Tracing_Main = 40;
    openNumber(-3);
    drag({{400, 500}, {400, 100}});
    EXPECT_FALSE(shows("Small_"));
    // There are no digits for -3, but the labels show the page from 37 to 52, which holds 40.
    EXPECT_EQ(texts().front(), "37");

    tapOn("Level_Screennext_button.png");
    EXPECT_EQ(top(), "PlayArea");
    EXPECT_EQ(Level_Index, 5);
}

} // namespace
} // namespace playtest
