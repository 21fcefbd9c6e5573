#include "tests/support/ScreenTest.h"

#include "engine/Stage.h"

#include <algorithm>

namespace playtest {
namespace {

struct Stage {
    std::string animal;
    std::string home;
};

const Stage Stages[]{
    {"SortedBySize_Dog.png", "SortedBySize_Dog_House.png"},
    {"SortedBySize_Duck.png", "SortedBySize_Duck_Bathtub.png"},
    {"SortedBySize_Star.png", "SortedBySize_Star_bucket.png"},
    {"SortedBySize_Bird.png", "SortedBySize_Bird_CageUp1.png"},
    {"SortedBySize_Fish_Fish.png", "SortedBySize_FishBowl.png"},
};
constexpr int FishStage = 4;

class SizeSorting : public SizedScreenTest {
protected:
    SizeSorting() { open("Sorted_By_Size"); }

    int stageShown() const {
        return static_cast<int>(std::ranges::find_if(Stages, [&](const Stage& s) { return shows(s.home); }) - Stages);
    }

    std::vector<Seen> smallestFirst(const std::string& picture) const {
        std::vector<Seen> sprites = shown(picture);
        std::erase_if(sprites, [](const Seen& sprite) { return sprite.opacity != 255; });
        std::ranges::sort(sprites, {}, [](const Seen& sprite) { return sprite.box.size.x; });
        return sprites;
    }
    std::vector<Seen> waiting() const { return smallestFirst(Stages[stageShown()].animal); }
    std::vector<Seen> homes() const { return smallestFirst(Stages[stageShown()].home); }

    /// Straight to the middle of the home, `off` design units to one side, without passing anything on the way.
    void carry(const Seen& animal, const Seen& home, float off = 0) {
        const Vec2 end = home.centre() + Vec2(units(off), 0);
        down(animal.centre());
        move(end);
        up(end);
    }

    void finishStage() {
        for (const Seen& home : homes()) carry(waiting().at(0), home, 30);
        wait(2.1);
    }
};
AT_EVERY_SIZE(SizeSorting);

TEST_P(SizeSorting, TheFiveStagesComeRoundInTurnAndLeaveNothingBehind) {
    const int first = stageShown();
    const std::size_t pieces = all("SortedBySize").size();
    for (int played = 1; played <= 5; ++played) {
        finishStage();
        EXPECT_EQ(stageShown(), (first + played) % 5);
        EXPECT_EQ(timesHeard("Claping.mp3"), played);
    }
    EXPECT_EQ(all("SortedBySize").size(), pieces);
    EXPECT_EQ(timesHeard("dog_Voice.mp3"), 3);
    EXPECT_EQ(timesHeard("water_in_DropObject.mp3"), 6);
    EXPECT_EQ(engine::stage().settings.getInt("playCount_Sorted_By_Size"), 5);
}

TEST_P(SizeSorting, AWrongHomeSendsTheAnimalBackInSilenceAtItsOwnSize) {
    for (int played = 0; played < 5; ++played, finishStage()) {
        const Seen small = waiting().at(0);
        forget();
        carry(small, homes().at(2));
        EXPECT_EQ(sounds(), Names{"button_general.mp3"});
        ASSERT_EQ(waiting().size(), 3u);
        EXPECT_NEAR(waiting()[0].centre().x, small.centre().x, 5);
        EXPECT_NEAR(waiting()[0].box.size.x, small.box.size.x, 5);
    }
}

TEST_P(SizeSorting, TheStageEndsOnceWhenTheLastFingerLifts) {
    for (int k = 0; k < 2; ++k) carry(waiting().at(0), homes()[k]);
    const Vec2 home = homes()[2].centre();
    down(waiting().at(0).centre());
    slide({home.x, 0}, home);
    wait(3);
    EXPECT_TRUE(waiting().empty());
    EXPECT_FALSE(heard("Claping.mp3"));

    up(home);
    tap(home);
    wait(2.1);
    EXPECT_EQ(timesHeard("Claping.mp3"), 1);
}

TEST_P(SizeSorting, AFishTappedAgainAndAgainStaysInThePond) {
    for (int played = 0; played < 4 && stageShown() != FishStage; ++played) finishStage();
    ASSERT_EQ(stageShown(), FishStage);
    for (int taps = 0; taps < 30; ++taps) {
        wait(2.5);
        tap(waiting().at(2).centre());
    }
    for (const Seen& fish : waiting()) EXPECT_TRUE(Rect({0, 0}, design({1136, 290})).contains(fish.centre()));
}

} // namespace
} // namespace playtest
