/*
 * Brings several screens into a state worth keeping, photographs them, covers them with another
 * screen and compares the picture after uncovering. Each entry pairs a name for the failure
 * message with a function that makes the progress. No frame may pass between uncovering and the
 * second photo, because anything that moves would change it.
 */
#include "engine/Stage.h"
#include "game/app/Progress.h"
#include "game/tracing/DigitFigures.h"
#include "game/tracing/LetterFigures.h"
#include "tests/game/tracing/Finger.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <functional>

namespace playtest {
namespace {

using namespace game;

bool sameFrames(const engine::Bitmap& a, const engine::Bitmap& b) {
    // Sizes come first, so that each row of `a` has its partner in `b`.
    if (a.width != b.width || a.height != b.height) return false;
    for (int row = 0; row < a.height; ++row)
        if (!std::ranges::equal(a.row(row), b.row(row))) return false;
    return true;
}

using CoveredScreens = SizedScreenTest;
AT_EVERY_SIZE(CoveredScreens);

TEST_P(CoveredScreens, AScreenUncoveredShowsExactlyWhatItShowedWhenItWasCovered) {
    const std::pair<const char*, std::function<void()>> progress[]{
        {"a painting",
         [&] {
             open("Coloring_Fruit");
             const Vec2 middle = find("Playarea_canvas").centre();
             tapOn("Color_Icon_3");
             drag({middle - units(150), middle, middle + Vec2(units(120), -units(200))});
         }},
        {"a number half traced",
         [&] {
             Tool_Index = 47;
             open("Number_Trace_21_100");
             // Traces the figure 4 in the first box only and leaves the number unfinished.
             trace(*this, digitFigure(4), within(shown("Small_Trace_").at(0).box, 608, DigitCentre));
             wait(1.3);
         }},
        {"a letter half traced",
         [&] {
             Tool_Index = 11;
             NEXT = 2;
             open("Learn_Part2_Trace");
             // Only the first part of the letter's figure is traced.
             trace(*this, {letterFigure(11).front()}, within(find("Trace_BG_Alphabet.png").box, 702, {351, 243}));
         }},
        {"the chooser on its second page",
         [&] {
             wait(7);
             tapOn("LevelScreen_red_dot.png");
         }},
    };
    for (const auto& [name, make] : progress) {
        open("ChooseBunch");
        make();
        const engine::Bitmap before = photo();
        const std::size_t depth = stack().size();

        open("Fish_Catch");
        wait(1);
        engine::stage().scenes.pop();
        // Carries out the pop at once, without the time step that waiting for a frame would add.
        engine::stage().scenes.applyChanges();
        // Comparing photos makes sense only if the same screen is on top again.
        ASSERT_EQ(stack().size(), depth) << name;
        EXPECT_TRUE(sameFrames(photo(), before)) << name;
    }
}

} // namespace
} // namespace playtest
