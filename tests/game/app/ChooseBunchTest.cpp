/*
 * Walks through the chooser as a child would: its intro, the three page dots, the twenty icons and
 * the ways back to the title. Positions are read from what is on the screen, so the first icon's x
 * tells how far the view has scrolled. Tests call `forget` before a step whose sounds or host
 * calls they count.
 */
#include "tests/support/ScreenTest.h"

#include "engine/Stage.h"
#include "game/app/Progress.h"

#include <algorithm>

namespace playtest {
namespace {

class Chooser : public ScreenTest {
protected:
    Chooser() {
        tapOn("BT_play.png");
        // Drops the sounds of opening the chooser, so that the tests count only what follows.
        forget();
    }

    float firstIconX() const { return find("LevelScreen_1.png").centre().x; }
    // The dots stand 65 apart, at x = 503, 568 and 633.
    void tapDot(int page) { tap({503 + 65 * (page - 1), 73}); }
};

TEST_F(Chooser, IconsPopInAndCannotBeOpenedUntilTheIntroTurnsBack) {
    EXPECT_EQ(find("LevelScreen_8.png").box.size.x, 0);
    // By now the intro has scrolled the first icon far off to the left, and a tap on the icons
    // must still open nothing.
    wait(3.3);
    tap({660, 315});
    EXPECT_FALSE(heard("MenuOpen.mp3"));
    EXPECT_LT(firstIconX(), -800);

    wait(3.4);
    EXPECT_EQ(timesHeard("button_general.mp3"), 10) << "and one in the first frame";
    EXPECT_FLOAT_EQ(firstIconX(), 242);
    EXPECT_EQ(find("LevelScreen_20.png").box.size, Vec2(180, 180));
}

TEST_F(Chooser, TheDotOfTheChosenPageRestsUntilAnIconIsTouched) {
    wait(7);
    forget();
    tapDot(3);
    EXPECT_FLOAT_EQ(firstIconX(), 242 - 1190);
    tapDot(2);
    tapDot(2);
    // Three taps make two sounds: page 3, then page 2 once. The repeated tap on the chosen dot is
    // silent.
    EXPECT_EQ(sounds().size(), 2);
    EXPECT_FLOAT_EQ(find("LevelScreen_green_dot.png").centre().x, 568);

    drag({{440, 400}, {700, 400}});
    EXPECT_EQ(stack(), Names{"ChooseBunch"}) << "a drag opens nothing";
    // The drag has woken the resting dot, so tapping the page that is already chosen brings the
    // view back to its place.
    tapDot(2);
    wait(1);
    EXPECT_FLOAT_EQ(firstIconX(), 242 - 800);
}

TEST_F(Chooser, HomeAndBackBothLeadToTheTitleButOnlyHomeClicks) {
    tapOn("Level_Screennext_button.png");
    EXPECT_EQ(stack(), Names{"MainMenu"});
    tapOn("BT_play.png");
    back();
    EXPECT_EQ(stack(), Names{"MainMenu"});
    // One sound in all: opening the chooser again and going back add none.
    EXPECT_EQ(timesHeard("10 - tools selcet.mp3"), 1);
}

TEST_F(Chooser, OnceTheIntroHasBeenSeenTheIconsAreReadyAtOnce) {
    back();
    // Set while the title is showing, because the chooser has to find it when it opens.
    engine::stage().settings.setInt("LoadScrollView", 1);
    tapOn("BT_play.png");
    tapOn("LevelScreen_2.png");
    EXPECT_TRUE(heard("MenuOpen.mp3"));
}

using ChooserAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(ChooserAtEverySize);

// The icon view's lower edge crosses the dots at about seven tenths of their height.
TEST_P(ChooserAtEverySize, EachDotAnswersInTheWholeOfItsBoxBeforeAndAfterTheIntro) {
    tapOn("BT_play.png");
    std::vector<Rect> boxes;
    // The boxes are taken from pictures with an opacity of 0, of which there must be exactly
    // three.
    for (const Seen& dot : all("LevelScreen_"))
        if (dot.opacity == 0) boxes.push_back(dot.box);
    ASSERT_EQ(boxes.size(), 3);
    const auto greenDot = [&] { return find("LevelScreen_green_dot.png").centre().x; };
    // At 0.85 of its height this point lies in the part of the dot that the icon view overlaps.
    tap(boxes[2].origin + boxes[2].size * Vec2(0.5f, 0.85f));
    EXPECT_FLOAT_EQ(greenDot(), boxes[2].centre().x) << "while the view is disabled";
    wait(7);

    // A nudge of 1 is a quarter of a pixel, so each corner is tried just inside the box and each
    // side just outside. `across` {0, 1} with `nudge` {1, -1} lands 0.25 right of and 0.25 below
    // the upper left corner.
    const struct {
        const char* where;
        Vec2 across; ///< Of the box, from its lower left corner.
        Vec2 nudge;  ///< In quarter pixels.
        bool turns;
    } cases[]{
        {"in the upper part, under the view", {0.5f, 0.85f}, {0, 0}, true},
        {"at the upper left corner", {0, 1}, {1, -1}, true},
        {"at the upper right corner", {1, 1}, {-1, -1}, true},
        {"at the lower left corner", {0, 0}, {1, 1}, true},
        {"at the lower right corner", {1, 0}, {-1, 1}, true},
        {"above, in the view", {0.5f, 1}, {0, 1}, false},
        {"left of it, in the view", {0, 0.85f}, {-1, 0}, false},
        {"right of it, in the view", {1, 0.85f}, {1, 0}, false},
        {"below", {0.5f, 0}, {0, -1}, false},
    };
    for (int dot = 0; dot < 3; ++dot)
        for (const auto& at : cases) {
            SCOPED_TRACE(std::to_string(dot + 1) + " " + at.where);
            // Another dot is chosen first, since the one already chosen would not answer. A miss
            // must then leave the green dot on `other`. `forget` follows that tap so that its
            // sound is not taken for the one under test.
            const int other = (dot + 1) % 3;
            tap(boxes[other].centre());
            forget();
            tap(boxes[dot].origin + boxes[dot].size * at.across + at.nudge / 4.0f);
            EXPECT_EQ(heard("10 - tools selcet.mp3"), at.turns);
            EXPECT_FLOAT_EQ(greenDot(), boxes[at.turns ? dot : other].centre().x);
        }
}

TEST_P(ChooserAtEverySize, EachOfTheTwentyIconsOpensItsActivityAndBackFindsTheChooserAsItWas) {
    const struct {
        std::string screen;
        bool asksForInterstitial;
        std::string shows = {};
    } entries[]{
        {"PlayArea", true, "Fruit_New_1.png"},
        {"Shape_Screen", true},
        {"Sort_By_Color", true},
        {"Music_Intrument_LevelScreen", false},
        {"Sorted_By_Size", true},
        {"Animal_Shape", true},
        {"PlayArea", true, "Number_Key_UP_1.png"},
        {"Coloring_Fruit", true},
        {"VehiclePuzzleScreen", true},
        {"Hexa_Level_Screen", false},
        {"Twinckle_LittleStar", false},
        {"PuzzleScene", true},
        {"Memory_Screen", true},
        {"Fish_Catch", false},
        {"Cnt_ChooseBunch", false},
        {"Animal_Sound_Learn", true},
        {"Tapping_Object", false},
        {"PlayArea", true, "Body Part_7.png"},
        {"Learn_Part2_Trace", true, "Trace_A_1.png"},
        {"JointPicture", true},
    };
    tapOn("BT_play.png");
    wait(7);
    // Entries that name a picture have to show it in spite of this leftover value.
    game::Tool_Index = 9;
    for (int number = 1; const auto& entry : entries) {
        SCOPED_TRACE(number);
        // Icons 1 to 8, 9 to 16 and 17 to 20 share a page each. The red dots are the pages not
        // chosen: from page 1 the first leads to page 2, and from there the last leads to page 3.
        if (number == 9) tap(shown("LevelScreen_red_dot.png").front().centre());
        if (number == 17) tap(shown("LevelScreen_red_dot.png").back().centre());
        // The number goes up only here, after the page checks have used it.
        const Seen icon = find("LevelScreen_" + std::to_string(number++) + ".png");
        forget();
        tap(icon.centre());
        ASSERT_EQ(stack(), (Names{"ChooseBunch", entry.screen}));
        EXPECT_TRUE(shows(entry.shows));
        EXPECT_EQ(std::ranges::count(recorded("host"), "IntertialCall"), entry.asksForInterstitial);

        back();
        ASSERT_EQ(stack(), Names{"ChooseBunch"});
        // The icon stands where it was, so the chooser has come back on the same page.
        EXPECT_EQ(find(icon.picture).centre(), icon.centre());
    }
}

} // namespace
} // namespace playtest
