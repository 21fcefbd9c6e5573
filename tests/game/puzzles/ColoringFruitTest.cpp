/*
 * Paints over outlined fruit and reads the result back from the window's pixels. Strokes, the
 * eraser, the width slider, the wipe button and the fruit arrows are judged by the colour at
 * points on the paper; sharing is judged by the picture file it saves and by the call to the host
 * that follows.
 */
#include "engine/Stage.h"
#include "game/app/Basics.h"
#include "game/app/Progress.h"
#include "tests/support/ScreenTest.h"

#include <filesystem>

namespace playtest {
namespace {

using engine::Color;
using engine::White;

// The colour that index 3 and the third icon select.
constexpr Color Red{254, 0, 0};

std::string savedPainting() { return engine::stage().dataFolder() + "/screeshot.png"; }

using Painting = ScreenTest;
using PaintingAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(PaintingAtEverySize);

TEST_P(PaintingAtEverySize, PaintShowsAllOverThePaperAndCanBeErasedAndWiped) {
    open("Coloring_Fruit");
    const Vec2 middle = find("Playarea_canvas").centre();
    const Vec2 low = middle - Vec2(units(180), units(240)), high = middle + Vec2(units(180), units(250));
    const Vec2 wall = design({210, 420});
    const Color wallColor = colorAt(wall);

    tapOn("Color_Icon_3");
    tap(low);
    EXPECT_EQ(colorAt(low), White) << "a tap paints nothing";
    // The stroke starts on the wall, where it must leave no mark, and paints once it reaches the
    // paper.
    down(wall);
    move(low);
    move(high);
    up(high);
    EXPECT_EQ(colorAt(low), Red);
    EXPECT_EQ(colorAt(high), Red);
    EXPECT_EQ(colorAt(wall), wallColor);

    tapOn("New_Draw_Eraser_btn");
    drag({low, low + 10.0f});
    EXPECT_EQ(colorAt(low), White);
    // Picking a colour also puts the eraser away.
    tapOn("Color_Icon_10");
    drag({low, low + 10.0f});
    EXPECT_EQ(colorAt(low), engine::Black);

    tapOn("refreshBtn");
    EXPECT_EQ(colorAt(high), White);
    EXPECT_TRUE(shows("Fruit_Line_1.png"));
}

TEST_F(Painting, TheSliderSetsTheWidthOfTheStroke) {
    game::Color_Index = 3;
    open("Coloring_Fruit");
    const Rect bar = find("New_Draw_Playarea_bar1.png").box;
    const struct {
        float knob, radius;
    } cases[]{{27, 40}, {160, 28.5f}, {340, 11.4f}, {20, 11.4f}}; // The last is below the knob's travel.
    // A low knob gives a broad stroke. The 20 falls short of the travel and expects the 11.4 of
    // the case before it, not the 40 of the low end.
    for (const auto& [knob, radius] : cases) {
        down(bar.centre());
        move(bar.origin + Vec2(25, knob));
        up(bar.origin + Vec2(25, knob));
        // Without a wipe, an earlier broader stroke would cover the spot that should be white.
        tapOn("refreshBtn");
        drag({{420, 90}, {480, 90}});
        // For a radius of 40 the stroke must reach y 128.5 and end before 131.5.
        EXPECT_EQ(colorAt({450, 90 + radius - 1.5f}), Red) << knob;
        EXPECT_EQ(colorAt({450, 90 + radius + 1.5f}), White) << knob;
    }
}

TEST_F(Painting, TheArrowsStepThroughThirteenFruitAndStopAtTheEnds) {
    game::Level_Index_Pic_Fruit = 99;
    open("Coloring_Fruit");
    EXPECT_EQ(find("New_Draw_Next_Btn").opacity, 150);
    drag({{420, 90}, {480, 90}});
    tapOn("New_Draw_Next_Btn");
    EXPECT_NE(colorAt({450, 90}), White) << "an inactive arrow wipes nothing";

    // Thirteen taps give 12 clicks, since the last one meets fruit 1.
    for (int fruit = 13; fruit >= 1; --fruit) {
        EXPECT_TRUE(shows(game::numbered("Fruit_Line_%d.png", fruit)));
        tapOn("New_Draw_previous_Btn");
    }
    EXPECT_EQ(colorAt({450, 90}), White);
    EXPECT_EQ(timesHeard("10 - tools selcet.mp3"), 12);
    tapOn("New_Draw_Next_Btn");
    EXPECT_EQ(game::Level_Index_Pic_Fruit, 2);
}

TEST_P(PaintingAtEverySize, SharingHandsOverThePaintingWithoutTheControls) {
    game::Color_Index = 3;
    open("Coloring_Fruit");
    const Vec2 spot = find("Playarea_canvas").centre() - Vec2(0, units(240));
    drag({spot, spot + 10.0f});
    const std::size_t nodes = shown("").size();
    forget();
    tapOn("New_Draw_BT_Share");
    EXPECT_EQ(recorded("host"), Names{"ImageAddInJava"});
    EXPECT_EQ(shown("").size(), nodes);

    const engine::Bitmap saved = engine::stage().imaging().decode(savedPainting());
    const auto savedAt = [&](Vec2 point) {
        // Window heights count from the bottom and bitmap rows from the top, so y 0 is the last
        // row.
        const auto pixel = saved.at(static_cast<int>(point.x), saved.height - 1 - static_cast<int>(point.y));
        return Color{pixel.r, pixel.g, pixel.b};
    };
    EXPECT_EQ(savedAt(spot), Red);
    for (const char* control : {"Color_Icon_3", "New_Draw_BT_Share", "New_Draw_Playarea_bar1_1", "refreshBtn"})
        EXPECT_EQ(savedAt(find(control).centre()), White) << control;
}

TEST_F(Painting, APaintingThatCannotBeSavedIsKeptAndNotHandedOver) {
    game::Color_Index = 3;
    open("Coloring_Fruit");
    drag({{420, 90}, {480, 90}});
    // A folder with something in it takes the file's place, so saving must fail.
    std::filesystem::create_directories(savedPainting() + "/in the way");
    forget();
    tapOn("New_Draw_BT_Share");
    EXPECT_EQ(recorded("host"), Names{});
    EXPECT_EQ(colorAt({450, 90}), Red);
}

} // namespace
} // namespace playtest
