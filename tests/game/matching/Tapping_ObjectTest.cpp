/*
 * Plays a balloon game for letter pictures 1 to 26 through to its repeat, then checks which layout
 * a stored number selects. Both tests act through taps and settings and judge by the recorded
 * sounds, the screen stack and the letters' places.
 */
#include "engine/Stage.h"
#include "game/app/Basics.h"
#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

using game::numbered;

std::string letter(int number) { return numbered("Tapping_Object_Letter_%d.png", number); }

using BalloonAlphabet = ScreenTest;
using BalloonAlphabetAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(BalloonAlphabetAtEverySize);

TEST_P(BalloonAlphabetAtEverySize, BalloonsPopOnlyFromAToZAndTheLettersLineUp) {
    open("Tapping_Object");
    wait(10);
    forget();
    // Letter 4 is tapped while letter 1 is due, so the refusal sound must come alone.
    tapOn(letter(4));
    EXPECT_EQ(sounds(), Names{"C_sound1.mp3"});

    for (int number = 1; number <= 26; ++number) {
        wait(0.7);
        ASSERT_LT(find(letter(number)).box.top(), windowSize.y) << number;
        forget();
        tapOn(letter(number));
        ASSERT_EQ(sounds(), (Names{"button_general.mp3", "bomb.mp3", numbered("Alphabet_%d.mp3", number)}));
    }
    wait(3.5);
    EXPECT_TRUE(heard("Claping.mp3"));
    EXPECT_NEAR(find(letter(1)).centre().x, design({68, 500}).x, 0.1);
    EXPECT_NEAR(find(letter(26)).centre().x, design({1068, 500}).x, 0.1);

    wait(0.4);
    EXPECT_EQ(stack(), (Names{"ChooseBunch", "Tapping_Object", "Tapping_Object"}));
}

TEST_F(BalloonAlphabet, EachRoundTakesTheNextLayoutAndNonsenseTheFirst) {
    const struct {
        int stored, next;
        float xOfA;
    } cases[]{{0, 1, 125}, {1, 2, 725}, {6, 0, 875}, {7, 1, 125}, {-1, 1, 125}};
    // Layouts wrap after 6, which stores 0; 7 and -1 count as 0, so both place the letter at 125
    // and store 1.
    for (const auto& [stored, next, xOfA] : cases) {
        engine::stage().settings.setInt("position", stored);
        open("Tapping_Object");
        EXPECT_NEAR(find(letter(1)).centre().x, xOfA, 1) << stored;
        EXPECT_EQ(engine::stage().settings.getInt("position"), next);
    }
}

} // namespace
} // namespace playtest
