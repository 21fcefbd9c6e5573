/*
 * Traces shapes with a simulated finger and checks the filling, sounds, hint hand, arrows and
 * screen stack that follow. A test first picks the shape through a global index and opens the
 * screen, then strokes the shape's outline, mapped onto the box of the picture on show. The mixin
 * takes its base as a parameter, so the same helpers serve the fixed window and the three window
 * sizes.
 */
#include "game/app/Progress.h"
#include "game/tracing/ShapeItems.h"
#include "tests/game/tracing/Finger.h"
#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

using namespace game;

template <class Base>
struct WithShapes : Base {
    void openShape(int shape) {
        Shape_Trace_Tool_Index = shape;
        this->open("Shape_Tracing");
    }
    void traceShape(int shape, const Miss& off = {}) {
        trace(*this, {shapeItem(shape).outline}, within(this->find("Shape_Trace_").box, 600, {568, 320}), off);
    }
    // Both arrows share one picture, so they are told apart by their order among the shown
    // sprites: the first leads back, the last leads on.
    void tapPrevious() { this->tap(this->shown("next_icon.png").front().centre()); }
    void tapNext() { this->tap(this->shown("next_icon.png").back().centre()); }
    bool filled() const { return this->shows("Trace_BG.png"); }
};

using ShapeTracing = WithShapes<ScreenTest>;
using ShapeTracingAtEverySize = WithShapes<SizedScreenTest>;
AT_EVERY_SIZE(ShapeTracingAtEverySize);

TEST_P(ShapeTracingAtEverySize, ATracedShapeIsFilledAndThenLaidOutAgain) {
    openShape(7);
    // Drops the sounds of opening, so that the exact list below starts with the colour.
    forget();
    tapOn("Color_Icon_4.png");
    traceShape(7);
    EXPECT_EQ(find("Trace_BG.png").tint, (Color{13, 254, 1}));
    EXPECT_FALSE(shows("Hand.png"));

    wait(8.5);
    EXPECT_TRUE(filled());
    EXPECT_EQ(sounds(), (Names{"greenColor.mp3", "cheer_star.mp3", "shine_sound_1.mp3"}));
    wait(0.2);
    EXPECT_FALSE(filled() || shows("Nail_brush_partDummy_22.png"));
    EXPECT_TRUE(shows("Hand.png"));
    EXPECT_EQ(texts(), Names{"Square"});
}

TEST_F(ShapeTracing, AFingerWellOffTheDotsCompletesEveryShapeAndTheArrowsStopAtTheEnds) {
    for (const Miss& off : WellOffTheDots) {
        openShape(1);
        const std::size_t below = stack().size();
        tapPrevious();
        for (int shape = 1; shape <= 12; ++shape) {
            traceShape(shape, off);
            EXPECT_TRUE(filled()) << shape << " " << off.name;
            tapNext();
        }
        // Twelve taps on the next arrow add only eleven screens: the one on shape 12 opens
        // nothing, and neither did the tap on the previous arrow at shape 1.
        EXPECT_EQ(stack().size(), below + 11);
    }
    tapPrevious();
    EXPECT_EQ(texts(), Names{"Star"});
    tapOn("Level_Screennext_button.png");
    frame();
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
}

TEST_F(ShapeTracing, HalfAShapeIsNotEnoughAndALiftLosesNothing) {
    openShape(6);
    drag({{624, 490}, {789, 490}, {789, 146}, {347, 146}});
    EXPECT_FALSE(filled());
    // Starts at 560, not at 624 where the first stroke began, and meets its end at {347, 146}. The
    // gap of 64 units at the top does not keep the shape from being filled.
    drag({{560, 490}, {347, 490}, {347, 146}});
    EXPECT_TRUE(filled());
}

TEST_F(ShapeTracing, TheFirstPulsesOfTheArrowCannotBeInterrupted) {
    openShape(1);
    traceShape(1);
    wait(2.8);
    EXPECT_GT(shown("next_icon.png").back().box.size.x, shown("next_icon.png").front().box.size.x);
    tapNext();
    EXPECT_EQ(texts(), Names{"Circle"});
    // The same tap that was ignored after 2.8 seconds works after another 1.4.
    wait(1.4);
    tapNext();
    EXPECT_EQ(texts(), Names{"Hexagon"});
}

TEST_F(ShapeTracing, NoPaintShowsBesideTheCard) {
    openShape(1);
    const Vec2 aboveCard{568, 604};
    const Color bare = colorAt(aboveCard);
    // The stroke's highest points lie 31 units under the probed one.
    drag({{620, 524}, {568, 573}, {560, 573}});
    EXPECT_EQ(colorAt(aboveCard), bare);
}

TEST_F(ShapeTracing, AnIndexOutOfRangeShowsABlankCardWhoseArrowsLeadBack) {
    openShape(40);
    tap({568, 320});
    EXPECT_FALSE(filled() || shows("Hand.png"));
    tapNext();
    EXPECT_EQ(texts(), Names{"Pentagon"});
}

} // namespace
} // namespace playtest
