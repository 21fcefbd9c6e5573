/*
 * Traces the numbers 1 to 20 with the game's own strokes, mapped onto the card by the dotted
 * guide's box. Tool_Index chooses the number before the screen opens, and the screen changes it as
 * it moves on, so the tests also read it to follow progress. A finished number opens the next one
 * above it, which is why many tests go back to see what a covered screen does. The table of items
 * is checked on its own, without a screen.
 */
#include "game/app/Progress.h"
#include "game/tracing/NumberItems.h"
#include "tests/game/tracing/Finger.h"
#include "tests/support/ScreenTest.h"

#include <map>

namespace playtest {
namespace {

using namespace game;

template <class Base>
struct WithNumbers : Base {
    void openNumber(int number) {
        Tool_Index = number;
        this->open("Number_Tracing");
    }
    // The guide is 640 units wide with (568, 320) in its middle. It is found by the start of its
    // name, so this works for whichever number is open.
    ToWindow card() const { return within(this->find("Doted_").box, 640, {568, 320}); }
    void traceNumber(int number, const Miss& off = {}) { trace(*this, numberItem(number).writing.figure, card(), off); }
    bool filled() const { return this->shows("Trace_BG1.png"); }
};

using NumberTracing = WithNumbers<ScreenTest>;
using NumberTracingAtEverySize = WithNumbers<SizedScreenTest>;
AT_EVERY_SIZE(NumberTracingAtEverySize);

TEST_P(NumberTracingAtEverySize, ATracedNumberIsFilledInTheChosenColourAndLeadsToTheNext) {
    openNumber(7);
    forget();
    tapOn("Color_Icon_3.png");
    traceNumber(7);
    wait(0.1);
    EXPECT_EQ(colorAt(card()({568, 482})), (Color{254, 0, 0}));
    EXPECT_EQ(sounds(), (Names{"redColor.mp3", "Awesome.wav", "Claping.mp3"}));
    EXPECT_EQ(recorded("particles"), Names{"comp_star.plist"});
    EXPECT_FALSE(shows("Hand.png"));

    wait(2);
    // The next number lies on top of this one, and going back uncovers the 7, still filled.
    EXPECT_TRUE(shows("Trace_8.png"));
    back();
    EXPECT_TRUE(shows("Trace_7.png") && filled());
}

TEST_F(NumberTracing, AFingerWellOffTheDotsCompletesEveryNumberUpToTheTwoDigitScreen) {
    for (const Miss& off : WellOffTheDots) {
        openNumber(1);
        for (int number = 1; number <= 20; ++number) {
            ASSERT_TRUE(shows(numbered("Doted_%d.png", number)));
            traceNumber(number, off);
            // The number goes up when the next screen takes over; the frame after it gives that
            // screen time to appear before its guide is looked for.
            ASSERT_TRUE(waitUntil([&] { return Tool_Index == number + 1; }, 2.1)) << number << " " << off.name;
            frame();
        }
        EXPECT_EQ(top(), "Number_Trace_21_100");
    }
}

TEST(NumberItems, HaveTheirCheckpointsOnTheCardAndAPaceForEachLegOfTheHand) {
    constexpr std::array Counts{4, 23, 29, 18, 21, 25, 13, 32, 27, 24, 10, 25, 28, 21, 26, 27, 17, 30, 33, 45};
    constexpr std::array Rounds{2.8, 5.75, 8.,    7.23, 8.25,  7.,  4.06, 8.,    7.5,   8.75,
                                6.,  10.,  10.35, 11.6, 10.85, 9.6, 8.5,  10.35, 11.25, 13.35};
    for (int number = 1; number <= 20; ++number) {
        SCOPED_TRACE(number);
        const NumberItem& item = numberItem(number);
        EXPECT_EQ(std::ssize(item.writing.checkpoints), Counts[number - 1]);
        // The second pair is a size, so x runs from 318 to 820 and y from 120 to 496.
        for (const Vec2 point : item.writing.checkpoints) EXPECT_TRUE((Rect{{318, 120}, {502, 376}}.contains(point)));

        double round = 0;
        int legs = 0;
        // A pace holds up to and including its index. If the first ends at 3 it covers four legs,
        // and a second ending at 9 covers six more; the exchange hands back the count so far while
        // storing the new one.
        for (const Pace& pace : item.paces)
            round += (pace.upTo + 1 - std::exchange(legs, pace.upTo + 1)) * pace.seconds;
        // The hand follows the checkpoints unless it has a path of its own, and the last pace must
        // reach the end of whichever it follows.
        EXPECT_EQ(legs, std::ssize(item.handPath.empty() ? item.writing.checkpoints : item.handPath));
        EXPECT_NEAR(round, Rounds[number - 1], 0.001);
    }
}

TEST_F(NumberTracing, TheHandAppearsOnTheStartAndWalksTheNumber) {
    openNumber(11);
    wait(0.9);
    EXPECT_FALSE(shows("Hand.png"));
    // The hand appears between 0.9 and 1 second after the opening, and is measured while still at
    // its start.
    wait(0.1);
    EXPECT_LT(glm::distance(find("Hand.png").centre(), {456, 486}), 5);
    wait(3);
    EXPECT_LT(glm::distance(find("Hand.png").centre(), {682, 490}), 5);
}

TEST_F(NumberTracing, TracingBeginsOnTheStartThenGoesInAnyOrderAndEndsWithTheLift) {
    openNumber(1);
    // From the foot of the 1 upwards, without having touched the start at its top.
    drag({{571, 150}, {571, 480}});
    EXPECT_FALSE(shows("Nail_brush_partDummy_22.png"));

    tap({571, 471});
    // Tracing has begun, but a drag far from the number still paints nothing.
    drag({{150, 300}, {200, 300}});
    EXPECT_FALSE(shows("Nail_brush_partDummy_22.png"));

    down({571, 150});
    // Now the upward way counts, since order no longer matters; the number is filled only once the
    // finger lifts.
    slide({571, 150}, {571, 480});
    wait(1);
    EXPECT_FALSE(filled());
    up({571, 480});
    EXPECT_TRUE(filled());
}

TEST_F(NumberTracing, ACompletedNumberRewardsOnlyOnce) {
    openNumber(1);
    traceNumber(1);
    // Traced again during the reward, and once more after coming back from the next number.
    // Neither may clap or open another screen.
    traceNumber(1);
    wait(3);
    back();
    traceNumber(1);
    wait(3);
    EXPECT_EQ(timesHeard("Claping.mp3"), 1);
    EXPECT_EQ(stack(), (Names{"ChooseBunch", "Number_Tracing"}));
}

TEST_F(NumberTracing, AnUncoveredNumberIsStillItself) {
    openNumber(3);
    tap(labelled(*this, "12"));
    EXPECT_TRUE(shows("Trace_12.png"));
    back();
    // The 12 had changed the global, and the uncovered screen sets it back, so that finishing the
    // 3 leads to 4.
    EXPECT_EQ(Tool_Index, 3);
    traceNumber(3);
    ASSERT_TRUE(filled());

    // Covers the 3 during its reward. The move to 4 is not lost: it happens after the screen is
    // uncovered.
    tap(labelled(*this, "20"));
    wait(3);
    back();
    wait(2);
    EXPECT_TRUE(shows("Trace_4.png")) << "also when it was covered during its reward";
}

TEST_F(NumberTracing, EveryFifthNumberDrawsAFanfareAndTheExplosionMostOften) {
    std::map<std::string, int> draws;
    // The reward is drawn at random, so sixty rounds are played to see all four kinds and which
    // one leads.
    for (int round = 0; round < 60; ++round) {
        openNumber(5);
        forget();
        traceNumber(5);
        frame();
        ++draws[recorded("particles").at(0)];
        back();
    }
    EXPECT_EQ(draws.size(), 4u);
    EXPECT_FALSE(draws.contains("comp_star.plist"));
    for (const auto& [definition, count] : draws) EXPECT_LE(count, draws.at("explosion_3.plist"));
}

TEST_F(NumberTracing, TheArrowOpensTheFirstPageAndTheBackButtonDropsAComingNumber) {
    // Left over from another visit; the arrow must open the page that begins with 21 regardless.
    Next_Index_Tracing_Main = 53;
    openNumber(2);
    tapOn("Spelling_nextarrow.png");
    EXPECT_TRUE(shows("Small_Trace_2.png") && shows("Small_Trace_1.png"));
    EXPECT_EQ(texts().front(), "21");

    back();
    frame();
    openNumber(1);
    traceNumber(1);
    // Leaves while the reward is running. The wait is longer than the next number takes to come,
    // so one that still arrived would be on the stack.
    tapOn("Level_Screennext_button.png");
    wait(3);
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
    EXPECT_EQ(Level_Index, 5);
}

TEST_F(NumberTracing, TwentyOneMeansOneAndOtherNumbersOutOfRangeCannotBeTraced) {
    openNumber(21);
    EXPECT_EQ(Tool_Index, 1);
    for (const int number : {0, -4, 22}) {
        openNumber(number);
        // The strokes of the 1 stand in for these numbers, and the wait outlasts the second that
        // the hand needs to appear.
        traceNumber(1);
        wait(2);
        EXPECT_FALSE(filled() || shows("Hand.png")) << number;
    }
}

} // namespace
} // namespace playtest
