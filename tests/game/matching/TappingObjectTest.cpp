#include "tests/support/ScreenTest.h"

#include "engine/Stage.h"
#include "game/app/Basics.h"

namespace playtest {
namespace {

class BalloonAlphabet : public SizedScreenTest {
protected:
    Vec2 letter(int number) const { return find(game::numbered("Tapping_Object_Letter_%d.png", number)).centre(); }
    void expectAt(int number, Vec2 point) const {
        EXPECT_NEAR(letter(number).x, design(point).x, 1) << "letter " << number;
        EXPECT_NEAR(letter(number).y, design(point).y, 1) << "letter " << number;
    }
};
AT_EVERY_SIZE(BalloonAlphabet);

TEST_P(BalloonAlphabet, PoppingFromAToZSpellsTheRowAndBringsANewAlphabet) {
    open("Tapping_Object");
    for (int number = 1; number <= 26; ++number) {
        ASSERT_TRUE(waitUntil([&] { return letter(number).y < design({0, 450}).y; })) << number;
        forget();
        tap(letter(number));
        ASSERT_EQ(sounds(), (Names{"button_general.mp3", "bomb.mp3", game::numbered("Alphabet_%d.mp3", number)}));
    }
    wait(3.6);
    for (int number = 1; number <= 26; ++number) expectAt(number, {28 + 40 * number, 500});
    EXPECT_EQ(timesHeard("Claping.mp3"), 1);
    EXPECT_FALSE(shows("Balloon_"));

    wait(0.3);
    EXPECT_EQ(stack(), (Names{"ChooseBunch", "Tapping_Object", "Tapping_Object"}));
    tapOn("Level_Screennext_button.png");
    wait(0.1);
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
}

TEST_P(BalloonAlphabet, OnlyATapOnTheNextLetterPops) {
    open("Tapping_Object");
    wait(10);
    forget();
    tap(letter(4));
    drag({design({600, 600}), letter(1)});
    EXPECT_EQ(sounds(), Names{"C_sound1.mp3"});
    EXPECT_EQ(shown("Balloon_").size(), 26u);

    const Vec2 a = letter(1);
    tap(a);
    forget();
    tap(a - Vec2(units(30), 0));
    EXPECT_EQ(sounds(), Names{});
    wait(4.9);
    expectAt(1, {568, 500});
    expectAt(11, {125, 200});
}

TEST_P(BalloonAlphabet, EachVisitTakesTheNextLayoutAndAStrangeStoredOneCountsAsTheFirst) {
    const struct {
        int stored;
        Vec2 restOfA;
        int next;
    } cases[]{{1, {720, 220}, 2}, {6, {875, 150}, 0}, {7, {125, 200}, 1}, {-3, {125, 200}, 1}};
    for (const auto& [stored, restOfA, next] : cases) {
        engine::stage().settings.setInt("position", stored);
        open("Tapping_Object");
        wait(4.5);
        expectAt(1, restOfA);
        EXPECT_EQ(engine::stage().settings.getInt("position"), next);
    }
}

} // namespace
} // namespace playtest
