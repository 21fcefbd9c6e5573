#include "engine/Stage.h"
#include "game/app/Basics.h"
#include "game/matching/ShapeRounds.h"
#include "game/matching/SizeStages.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <set>

namespace playtest {
namespace {

using game::numbered;

class SortingAtEverySize : public SizedScreenTest {
protected:
    static int stored(const std::string& key) { return engine::stage().settings.getInt(key); }

    /// Straight there, without passing over anything on the way.
    void carry(Vec2 from, Vec2 to) {
        down(from);
        move(to);
        up(to);
    }

    /// Thirty units off, in another direction each time.
    Vec2 roughly(Vec2 point) {
        const Vec2 misses[]{{30, 0}, {0, 30}, {-30, 0}, {0, -30}};
        return point + misses[drops++ % 4] * units(1);
    }

    // The shelf is drawn before the boxes and what is in them.
    Seen shelved(int colour) const { return find(numbered("Sorting_Screen_object_%d_", colour)); }
    Vec2 box(int colour) const { return find(numbered("Sorting_Screen_Box_%d_2", colour)).centre(); }

    std::vector<Seen> smallestFirst(const std::string& picture) const {
        std::vector<Seen> nodes = shown(picture);
        std::ranges::sort(nodes, {}, [](const Seen& node) { return node.box.size.x * node.box.size.y; });
        return nodes;
    }

    const game::SizeStage& sizeStage() const {
        return *std::ranges::find_if(game::SizeStages, [&](const auto& stage) { return shows(stage.home); });
    }

    int drops = 0;
};
AT_EVERY_SIZE(SortingAtEverySize);

TEST_P(SortingAtEverySize, TwelveDifferentObjectsFillTheBoxesOfTheirColours) {
    open("Sort_By_Color");
    std::set<std::string> sorted;
    for (int round = 0; round < 4; ++round) {
        wait(3);
        EXPECT_FALSE(heard("done.mp3"));
        for (const int colour : {1, 2, 3}) {
            const Seen object = shelved(colour);
            carry(object.centre(), box(colour % 3 + 1));
            ASSERT_EQ(sounds().back(), "negative_ding_1.mp3");
            ASSERT_EQ(shelved(colour).centre(), object.centre());

            carry(object.centre(), roughly(box(colour)));
            ASSERT_TRUE(heard("Object_Tap.mp3"));
            sorted.insert(object.picture);
            forget();
        }
    }
    EXPECT_EQ(sorted.size(), 12);
    wait(1);
    EXPECT_EQ(timesHeard("Claping.mp3"), 1);
    EXPECT_EQ(shown("Sorting_Screen_object_").size(), 12);

    wait(4);
    EXPECT_EQ(shown("Sorting_Screen_object_").size(), 3) << "empty boxes and a full shelf";
    EXPECT_EQ(stored("playCount"), 1);
}

TEST_P(SortingAtEverySize, WhileAnObjectIsCarriedASecondFingerPicksNothingAndALostFingerStrandsNothing) {
    open("Sort_By_Color");
    wait(2);
    const Vec2 yellow = shelved(1).centre();
    forget();
    down(yellow, 0);
    down(shelved(2).centre(), 1);
    move(box(2), 1);
    up(box(2), 1);
    EXPECT_EQ(sounds(), Names{"button_general.mp3"});

    move(design({100, 300}), 0);
    engine::stage().stopLoop();
    up(design({100, 300}), 0);
    engine::stage().startLoop();
    down(design({1000, 300}), 1);
    EXPECT_EQ(shelved(1).centre(), yellow);
}

TEST_P(SortingAtEverySize, EachObjectGoesOnItsShapeThroughAllSixRounds) {
    open("Shape_Screen");
    const int first = stored("ShapeIndex1");
    for (int round = 0; round < 6; ++round) {
        wait(3);
        const auto& pairs = game::ShapeRounds[(first + round) % 6];
        const auto shape = [&](int k) { return numbered("ShapeScreen_Shape_%d.png", pairs[k].shape); };
        const auto object = [&](int k) { return find("ShapeScreen_OBJ_" + std::string(pairs[k].object) + ".png"); };

        carry(object(0).centre(), find(shape(1)).centre());
        ASSERT_EQ(sounds().back(), "negative_ding_1.mp3");
        for (int k = 0; k < 3; ++k) {
            carry(object(k).centre(), roughly(find(shape(k)).centre()));
            ASSERT_FALSE(shows(shape(k))) << "the frame shows the object instead";
        }
        wait(3.2);
        ASSERT_EQ(stored("playCount_ShapeScreen"), round + 1) << "three quick drops end one round";
    }
    EXPECT_EQ(stored("ShapeIndex1"), first);
}

TEST_P(SortingAtEverySize, AnimalsOfThreeSizesGoHomeOnAllFiveStages) {
    open("Sorted_By_Size");
    std::set<std::string> kinds;
    for (int turn = 0; turn < 5; ++turn) {
        const game::SizeStage& stage = sizeStage();
        SCOPED_TRACE(stage.animal);
        kinds.insert(stage.animal);
        const std::vector<Seen> homes = smallestFirst(stage.home);
        const std::vector<Seen> animals = smallestFirst(stage.animal);

        forget();
        carry(animals[0].centre(), homes[2].centre());
        ASSERT_EQ(sounds(), Names{"button_general.mp3"});

        for (std::size_t size = 0; size < 3; ++size) {
            forget();
            down(animals[size].centre());
            move(roughly(homes[size].centre()));
            EXPECT_FALSE(heard("Claping.mp3"));
            up(homes[size].centre());
            ASSERT_EQ(recorded("particles").size(), size < 2 ? 1 : 3) << "size " << size;
        }
        tap(homes[0].centre());
        wait(2);
        ASSERT_EQ(stored("playCount_Sorted_By_Size"), turn + 1);
    }
    EXPECT_EQ(kinds.size(), 5);
}

} // namespace
} // namespace playtest
