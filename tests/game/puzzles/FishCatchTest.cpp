/*
 * Plays the fishing screen the way a player does. The helpers look up drawn nodes, keep one finger
 * held on the rod, and shift that finger by the distance between the hook and its target. takeRod
 * comes first, because it opens the screen and sets both the finger and the time that waitForClock
 * counts from. The tests then check catching, counting, the first-time hint and how the round
 * ends.
 */
#include "game/app/Progress.h"
#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

/// Fishes by what can be seen: it puts the hook that is drawn on a mouth that is drawn open.
template <class Base>
class Angler : public Base {
protected:
    // This global outlives a test, so a value left by an earlier one would change whether the hint
    // shows.
    Angler() { game::Fish_Catch_Index_FirstTime = 0; }

    void takeRod() {
        this->open("Fish_Catch");
        this->wait(2.5);
        // Taken just before the grip, so clock times in the tests count from here and not from the
        // opening of the screen.
        started = this->time();
        const Rect rod = this->find("Fish_rod.png").box;
        finger = rod.origin + rod.size * Vec2(0.65f, 0.25f);
        this->down(finger);
    }

    // Waits until a moment of the round, less the time already spent, so moments must be asked for
    // in rising order: 6.6 right after 4.5 waits about 2.1 seconds.
    void waitForClock(double seconds) { this->wait(started + seconds - this->time()); }

    void moveHookTo(Vec2 point) {
        // The hook is found anew from the rod's picture for each move, so errors don't add up.
        // With the hook at (300, 200) and the point at (340, 180), the finger shifts by (40, -20),
        // wherever it grips the rod.
        const Vec2 hook = this->find("Fish_rod.png").box.origin + Vec2(this->units(30), this->units(160));
        this->move(finger += point - hook);
    }

    std::vector<Seen> openMouths() const {
        std::vector<Seen> mouths = this->shown("");
        std::erase_if(mouths, [](const Seen& node) {
            return !node.picture.ends_with("_Open.png") && !node.picture.starts_with("open_face");
        });
        return mouths;
    }

    bool loaded() const { return this->shows("dori_only"); }

    /// Goes for the open mouths in turn, so that all six fish get caught.
    void hookAFish() {
        // The condition also acts: each poll sends the hook to another mouth until a fish hangs on
        // it. The number of open mouths changes, hence the remainder: turn 7 with three mouths
        // open takes index 1.
        ASSERT_TRUE(this->waitUntil([&] {
            if (const auto mouths = openMouths(); !mouths.empty()) moveHookTo(mouths[turn++ % mouths.size()].centre());
            return loaded();
        }));
    }

    void dropInBasket() { moveHookTo(this->find("Fish_Basket").centre() + Vec2(this->units(40), 0)); }

    void land(int fish) {
        while (fish-- > 0) {
            hookAFish();
            this->wait(1); // A child's pace.
            dropInBasket();
            this->wait(1.5);
        }
    }

    Vec2 finger{};
    double started = 0;
    // Carries over from one catch to the next, so a new search doesn't begin again at the first
    // mouth.
    std::size_t turn = 0;
};

using Fishing = Angler<ScreenTest>;
using FishingAtEverySize = Angler<SizedScreenTest>;
AT_EVERY_SIZE(FishingAtEverySize);

TEST_P(FishingAtEverySize, TwentyFishWinThreeStars) {
    takeRod();
    land(9);
    EXPECT_EQ(texts(), Names{"09/20"});
    land(11);
    up(finger);
    wait(100);
    EXPECT_EQ(texts(), Names{"20/20"});
    EXPECT_TRUE(shows("level_complete"));
    EXPECT_FALSE(shows("level_failed"));
    // One sound for each star; a win in the last moment, further down, is heard once.
    EXPECT_EQ(timesHeard("Level_Finish.mp3"), 3);

    tapOn("nextBtn");
    EXPECT_EQ(stack(), (Names{"ChooseBunch", "Fish_Catch", "Fish_Catch"}));
    EXPECT_EQ(texts(), Names{"00/20"});
    EXPECT_FALSE(shows("Hand")) << "the hint is only for the first fish";
}

TEST_P(FishingAtEverySize, TheHookTakesEachFishAtItsMouth) {
    for (int fish = 0; fish < 6; ++fish) {
        takeRod();
        const Seen mouth = openMouths().at(fish);
        moveHookTo(mouth.centre());
        EXPECT_TRUE(loaded()) << mouth.picture;
        // The fish that bit no longer has its mouth open there. A mouth still open at the same
        // place means that the hook took a different fish.
        for (const Seen& other : openMouths()) EXPECT_NE(other.centre(), mouth.centre()) << "another fish was taken";
        up(finger);
    }
}

TEST_F(Fishing, OnlyARestingOpenMouthBitesAndOnlyAFreeHook) {
    takeRod();
    const std::vector<Seen> mouths = openMouths();
    // Fish are numbered from 1. Their places are kept from the start, as a fish that is closed or
    // twirling is not among the open mouths later. Old sounds are forgotten first, so only this
    // move can answer.
    const auto bitesAt = [&](double seconds, int fish) {
        waitForClock(seconds);
        forget();
        moveHookTo(mouths.at(fish - 1).centre());
        return heard("CatchFish.mp3");
    };

    dropInBasket();
    EXPECT_FALSE(heard("Topli.mp3")) << "an empty hook";
    EXPECT_FALSE(bitesAt(3.1, 2)) << "twirling";
    EXPECT_FALSE(bitesAt(4.5, 2)) << "closed";
    EXPECT_TRUE(bitesAt(6.6, 2));
    EXPECT_FALSE(bitesAt(7.0, 3)) << "the hook is taken";
    EXPECT_TRUE(shows("Hand"));
    dropInBasket();
    EXPECT_FALSE(shows("Hand"));
    EXPECT_FALSE(bitesAt(13.5, 2)) << "in the basket until its third twirl is due, at 14 s";
    EXPECT_TRUE(bitesAt(15.6, 2));
}

TEST_F(Fishing, TheRodIgnoresDragsUntilItHasBeenGripped) {
    open("Fish_Catch");
    wait(3);
    const Vec2 rest = find("Fish_rod.png").centre();
    drag({{300, 100}, {400, 100}});
    EXPECT_EQ(find("Fish_rod.png").centre(), rest);
    // A tap is enough for the grip, which lasts after the finger is lifted: the same drag that did
    // nothing before now moves the rod.
    tap(rest);
    drag({{300, 100}, {400, 100}});
    EXPECT_LT(find("Fish_rod.png").centre().x, 400);
}

TEST_F(Fishing, NothingCountsOnceTheClockHasRunOut) {
    takeRod();
    land(19);
    // The twentieth fish is already on the hook when time runs out, so only the late drop keeps
    // the count at 19.
    hookAFish();
    waitForClock(101);
    dropInBasket();
    back();
    wait(1);
    EXPECT_TRUE(shows("level_failed"));
    EXPECT_EQ(texts(), Names{"19/20"});

    up(finger);
    tapOn("homeBtn");
    frame();
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
}

TEST_F(Fishing, TheLastFishDroppedInTheLastMomentWins) {
    takeRod();
    land(19);
    hookAFish();
    waitForClock(99.8);
    dropInBasket();
    // Long enough to pass the end of the clock, which must not turn the win into a failure.
    wait(3);
    EXPECT_TRUE(shows("level_complete"));
    EXPECT_FALSE(shows("level_failed"));
    EXPECT_EQ(timesHeard("Level_Finish.mp3"), 1);
}

} // namespace
} // namespace playtest
