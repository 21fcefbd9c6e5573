/*
 * Checks the keypad for 11 to 100, page by page. Each key is held and released while the digits on
 * it are measured, and its sound and the large number are compared with the number expected there.
 * Other tests cover the arrows, the way back to the counting board and the return from number
 * tracing.
 */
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
    // The number ends at the first character that is no digit, so a prefix followed by 7.png gives
    // 7. An empty prefix picks the pictures whose names begin with a digit.
    for (const Seen& seen : pictures)
        if (within.contains(seen.centre()) && seen.picture.starts_with(prefix) &&
            std::isdigit(seen.picture[prefix.size()]))
            digits += std::to_string(std::stoi(seen.picture.substr(prefix.size())));
    return digits;
}

/// How far, in design units, each digit of a key moves while the key is held.
std::vector<Vec2> heldMove(const std::string& text) {
    if (text == "100") return {{0, 0}, {0, 0}, {22, 0}}; // its last 0 slides right instead of sinking
    return {text.size(), Vec2(0, -10)};
}

bool within(const Rect& inner, const Rect& outer) {
    return outer.contains(inner.origin) && outer.contains(inner.origin + inner.size);
}

TEST_P(KeypadAtEverySize, EveryKeyShowsAndSpeaksTheNumberWrittenOnIt) {
    open("Number_11_To_100");
    int number = 11;
    // Nine pages of ten keys run from 11 to 100, which leaves number at 101. Keys have to be
    // listed in counting order for this.
    for (int page = 1; page <= 9; ++page) {
        for (const Seen& key : shown("Key_Up.png")) {
            const std::string text = std::to_string(number++);
            forget();
            // Digits are matched by position in this list, so pressing a key must not reorder
            // them.
            const std::vector<Seen> resting = shown("Number_Text_");
            down(key.centre());
            std::size_t onKey = 0;
            for (int digit = 0; const Seen& seen : shown("Number_Text_")) {
                const Seen& before = resting.at(digit++);
                const bool own = key.box.contains(before.centre());
                // Only digits on the held key may move; those on its neighbours are expected to
                // stay put. The offset is in design units and is scaled to the window.
                const Vec2 expected = own ? units(1) * heldMove(text).at(onKey++) : Vec2(0);
                EXPECT_LT(glm::distance(seen.centre() - before.centre(), expected), 0.1f) << text;
                if (own) {
                    EXPECT_TRUE(within(before.box, key.box) && within(seen.box, key.box)) << text;
                }
            }
            EXPECT_EQ(onKey, text.size());
            up(key.centre());
            for (int digit = 0; const Seen& seen : shown("Number_Text_"))
                EXPECT_LT(glm::distance(seen.centre(), resting.at(digit++).centre()), 0.1f) << text;
            EXPECT_EQ(digitsOf(tree(), "Number_Text_", key.box), text);
            EXPECT_EQ(sounds(), Names{"Number_" + text + ".mp3"});
            EXPECT_EQ(digitsOf(tree(), "", {{0, 0}, windowSize}), text);
        }
        // On the ninth page this tap has nowhere to go. The last forget came before key 100 was
        // pressed, so the check after the loop would catch a page sound from here.
        tap(design(NextArrow));
    }
    EXPECT_EQ(number, 101);
    EXPECT_FALSE(heard("next.mp3")) << "there is no page after the last";
}

TEST_F(Keypad, TheArrowsKeepTheirSizeAndLeadBackToTheCountingBoard) {
    open("Number_11_To_100");
    const float width = find("Next_SP.png").box.size.x;
    // Eight taps lead from the first page to the ninth and eight more lead back. They follow each
    // other so quickly that a size or tint picked up on the way could add up.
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

    // Back on the first page, the same arrow leaves the keypad instead of turning a page.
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
    // Here a touch that ends far from the key releases it too.
    up({5, 5});
    EXPECT_FALSE(shows("Key_Press.png"));
}

} // namespace
} // namespace playtest
