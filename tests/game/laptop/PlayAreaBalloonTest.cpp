/*
 * Plays the balloon game by reading the letters on the balloons and tapping the matching keys,
 * then checks the bangs, stars and closing popup. The Game template adds this play to either
 * fixture, so the same round can be run at one window size or at all of them.
 */
#include "tests/support/ScreenTest.h"

#include <algorithm>

namespace playtest {
namespace {

template <class Base>
class Game : public Base {
protected:
    /// Plays a whole game, popping only so many balloons. Gives their letters.
    std::string play(std::size_t pops) {
        this->open("PlayAreaBalloon");
        std::string popped;
        // Runs for the whole 98.7 seconds even when the wanted pops are reached early, so the game
        // always gets to its end. Only balloons above the height of 360 are tapped, since lower
        // ones may still be out of reach.
        for (const double end = this->time() + 98.7; this->time() < end; this->wait(0.1))
            for (const Seen& seen : this->tree())
                if (popped.size() < pops && seen.visible && seen.text && seen.text->size() == 1 &&
                    seen.centre().y > this->design({0, 360}).y) {
                    popped += static_cast<char>(std::tolower(seen.text->front()));
                    this->tapOn(std::string("Atoz_up_") + popped.back());
                }
        this->wait(0.2);
        return popped;
    }

    // Stars that were not earned are shown as well, but with another tint than white.
    int goldStars() const { return std::ranges::count(this->shown("Star_SP1.png"), engine::White, &Seen::tint); }
};

using LetterBalloons = Game<ScreenTest>;
using LetterBalloonsAtEverySize = Game<SizedScreenTest>;
AT_EVERY_SIZE(LetterBalloonsAtEverySize);

TEST_P(LetterBalloonsAtEverySize, EveryBalloonCanBePoppedAndThenOnlyThePopupAnswers) {
    const std::string popped = play(30);
    // Thirty balloons carry the alphabet and a second e, i, m and p, while the popup still counts
    // out of 26.
    EXPECT_TRUE(std::ranges::is_permutation(popped, std::string("abcdefghijklmnopqrstuvwxyzeimp"))) << popped;
    EXPECT_EQ(timesHeard("bomb.mp3"), 30);
    EXPECT_EQ(texts(), Names{"You popped\n26/26\nballoon"});

    forget();
    tapOn("Level_Screennext_button.png");
    tapOn("BT_Refresh.png");
    EXPECT_EQ(sounds(), Names{"Select_Item.mp3"});
    ASSERT_EQ(top(), "PlayAreaBalloon");
    tapOn("BT_Home.png");
    EXPECT_TRUE(waitUntil([&] { return top() == "ChooseBunch"; }));
}

TEST_F(LetterBalloons, StarsAreEarnedAtOneNineAndTwentyOnePops) {
    // Each threshold is tried from both sides: 0 and 1, 8 and 9, 20 and 21.
    for (const auto& [pops, stars] : {std::pair{0, 0}, {1, 1}, {8, 1}, {9, 2}, {20, 2}, {21, 3}}) {
        play(pops);
        EXPECT_EQ(goldStars(), stars) << pops;
    }
}

TEST_F(LetterBalloons, ABalloonPopsOnceAndOnlyWithinReach) {
    // A balloon is too low after 2 seconds, within reach from 2.4 to 5.9 and gone by 6.2. The key
    // speaks its letter on both taps regardless, but there is at most one bang.
    for (const auto& [seconds, bangs] : {std::pair{2.0, 0}, {2.4, 1}, {5.9, 1}, {6.2, 0}}) {
        open("PlayAreaBalloon");
        frame();
        const std::string letter(1, static_cast<char>(std::tolower(texts().at(0).front())));
        wait(seconds);
        forget();
        tapOn("Atoz_up_" + letter);
        tapOn("Atoz_up_" + letter);
        EXPECT_EQ(timesHeard(letter + ".mp3"), 2);
        EXPECT_EQ(timesHeard("bomb.mp3"), bangs) << seconds;
    }
}

} // namespace
} // namespace playtest
