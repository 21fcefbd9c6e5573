#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

using Keypad = ScreenTest;
using KeypadAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(KeypadAtEverySize);

constexpr Vec2 PreviousArrow{195, 62};
constexpr Vec2 NextArrow{944, 62};

/// The digits of the pictures that are named by the prefix and a number, in drawing order.
std::string digitsOf(const std::vector<Seen>& pictures, const std::string& prefix, const Rect& within) {
    std::string digits;
    for (const Seen& seen : pictures)
        if (within.contains(seen.centre()) && seen.picture.starts_with(prefix) &&
            std::isdigit(seen.picture[prefix.size()]))
            digits += std::to_string(std::stoi(seen.picture.substr(prefix.size())));
    return digits;
}

TEST_P(KeypadAtEverySize, EveryKeyShowsAndSpeaksTheNumberWrittenOnIt) {
    open("Number_11_To_100");
    int number = 11;
    for (int page = 1; page <= 9; ++page) {
        for (const Seen& key : shown("Key_Up.png")) {
            const std::string text = std::to_string(number++);
            forget();
            const std::vector<Seen> resting = shown("Number_Text_");
            down(key.centre());
            for (int digit = 0; const Seen& seen : shown("Number_Text_")) {
                const Vec2 moved = seen.centre() - resting.at(digit++).centre();
                EXPECT_LT(glm::distance(moved, {0, key.box.contains(seen.centre()) ? -units(10) : 0}), 0.1f) << text;
            }
            up(key.centre());
            EXPECT_EQ(digitsOf(tree(), "Number_Text_", key.box), text);
            EXPECT_EQ(sounds(), Names{"Number_" + text + ".mp3"});
            EXPECT_EQ(digitsOf(tree(), "", {{0, 0}, windowSize}), text);
        }
        tap(design(NextArrow));
    }
    EXPECT_EQ(number, 101);
    EXPECT_FALSE(heard("next.mp3")) << "there is no page after the last";
}

TEST_F(Keypad, TheArrowsKeepTheirSizeAndLeadBackToTheCountingBoard) {
    open("Number_11_To_100");
    const float width = find("Next_SP.png").box.size.x;
    for (const Vec2 arrow : {NextArrow, PreviousArrow})
        for (int page = 0; page < 8; ++page) {
            tap(arrow);
            wait(0.1);
        }
    wait(0.3);
    for (const Seen& arrow : shown("Next_SP.png")) {
        EXPECT_FLOAT_EQ(arrow.box.size.x, width);
        EXPECT_EQ(arrow.tint, engine::White);
    }

    tap(PreviousArrow);
    EXPECT_EQ(stack(), (Names{"ChooseBunch", "Number_11_To_100", "PlayArea"}));
    EXPECT_TRUE(shows("Number_Key_UP_20.png"));
}

TEST_F(Keypad, TheKeysStillAnswerAfterNumberTracingsBackButton) {
    open("Number_11_To_100");
    tapOn("NUMBERTRACING.png");
    ASSERT_EQ(top(), "Number_Tracing");
    tapOn("Level_Screennext_button.png");
    ASSERT_EQ(top(), "Number_11_To_100");

    down(find("Key_Up.png").centre());
    EXPECT_TRUE(heard("Number_11.mp3"));
    up({5, 5});
    EXPECT_FALSE(shows("Key_Press.png"));
}

} // namespace
} // namespace playtest
