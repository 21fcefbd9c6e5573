#include "tests/support/ScreenTest.h"

#include "engine/Stage.h"
#include "game/app/Basics.h"

#include <set>

namespace playtest {
namespace {

enum Colour { Yellow = 1, Red, Green };

class ColourSorting : public SizedScreenTest {
protected:
    ColourSorting() { open("Sort_By_Color"); }

    std::vector<Seen> onShelf(const std::string& start = "Sorting_Screen_object") const {
        std::vector<Seen> objects = shown(start);
        std::erase_if(objects, [&](const Seen& o) { return o.box.size.x == 0 || o.centre().y < windowSize.y / 2; });
        return objects;
    }
    Seen object(int colour) const { return onShelf(game::numbered("Sorting_Screen_object_%d", colour)).at(0); }
    Vec2 box(int colour) const { return find(game::numbered("Sorting_Screen_Box_%d_2", colour)).centre(); }
    std::size_t inBoxes() const { return shown("Sorting_Screen_object").size() - onShelf().size(); }

    /// Straight to the point, without passing anything on the way.
    void drop(int colour, Vec2 at) {
        down(object(colour).centre());
        move(at);
        up(at);
    }
};
AT_EVERY_SIZE(ColourSorting);

TEST_P(ColourSorting, FourRoundsOfTwelveDifferentObjectsFillTheBoxesAndEarnTheApplause) {
    EXPECT_TRUE(heard("Dragthesamecolorobjectsintothebox.wav"));
    const float columns[4][3]{{0, 230, -230}, {0, -230, 230}, {-230, 230, 0}, {0, -230, 230}};
    std::set<std::string> pictures;
    for (const auto& column : columns) {
        wait(2.7);
        EXPECT_FALSE(heard("done.mp3"));
        for (const int colour : {Yellow, Red, Green}) {
            EXPECT_NEAR(object(colour).centre().x, windowSize.x / 2 + units(column[colour - 1]), 1);
            pictures.insert(object(colour).picture);
            drag({object(colour).centre(), box(colour)});
        }
    }
    wait(0.5);
    EXPECT_EQ(pictures.size(), 12u);
    EXPECT_EQ(inBoxes(), 12u);
    EXPECT_EQ(timesHeard("Claping.mp3"), 1);
    EXPECT_FALSE(heard("negative_ding_1.mp3"));

    wait(4);
    EXPECT_EQ(inBoxes(), 0u);
    EXPECT_EQ(onShelf().size(), 3u);
    EXPECT_EQ(engine::stage().settings.getInt("playCount"), 1);
}

TEST_P(ColourSorting, AWrongBoxSendsTheObjectBackAndANearMissCounts) {
    wait(2);
    const Vec2 slot = object(Yellow).centre();
    drop(Yellow, box(Red));
    EXPECT_EQ(timesHeard("negative_ding_1.mp3"), 1);
    EXPECT_EQ(object(Yellow).centre(), slot);
    EXPECT_EQ(inBoxes(), 0u);

    drop(Yellow, box(Yellow) + Vec2(units(30), -units(30)));
    EXPECT_EQ(inBoxes(), 1u);
}

TEST_P(ColourSorting, AnObjectThatLandsAfterTheNextRoundBeganDoesNotEndThatRoundToo) {
    wait(2);
    drop(Yellow, box(Yellow));
    wait(1);
    drop(Red, box(Red));
    wait(0.22);
    drop(Green, box(Green));
    forget();
    wait(4);
    EXPECT_EQ(timesHeard("button_touch.mp3"), 3);
    EXPECT_EQ(onShelf().size(), 3u);
}

TEST_P(ColourSorting, ASecondFingerNeitherPicksNorDrops) {
    wait(2);
    const Vec2 red = object(Red).centre();
    down(object(Yellow).centre());
    down(red, 1);
    move(box(Red), 1);
    up(box(Red), 1);
    EXPECT_EQ(object(Red).centre(), red);

    move(box(Yellow));
    EXPECT_EQ(inBoxes(), 1u);
}

TEST_P(ColourSorting, AnObjectWhoseFingerWasLiftedUnheardGoesBackAtTheNextTouch) {
    wait(2);
    const Vec2 slot = object(Yellow).centre();
    down(slot);
    move(design({100, 400}));
    engine::stage().stopLoop();
    up(design({100, 400}));
    engine::stage().startLoop();
    down(design({1000, 300}), 1);
    EXPECT_EQ(object(Yellow).centre(), slot);
}

} // namespace
} // namespace playtest
