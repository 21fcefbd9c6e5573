#include "tests/support/ScreenTest.h"

#include "engine/Stage.h"

#include <map>

namespace playtest {
namespace {

/// What a child sees: the shape that each object has.
const std::map<std::string, int> ShapeOf{
    {"6", 1},  {"15", 1},   {"2", 2}, {"3", 2},    {"5", 2},  {"9", 3},  {"16", 3}, {"7", 4},
    {"17", 4}, {"11_1", 4}, {"8", 5}, {"12_1", 5}, {"10", 6}, {"14", 6}, {"1", 7},  {"4", 8},
};

class ShapeMatching : public SizedScreenTest {
protected:
    ShapeMatching() {
        open("Shape_Screen");
        wait(2.6);
    }

    static int setting(const std::string& key) { return engine::stage().settings.getInt(key); }

    std::vector<Seen> onRug() const {
        std::vector<Seen> objects = shown("ShapeScreen_OBJ");
        std::erase_if(objects,
                      [&](const Seen& o) { return o.picture.ends_with("_S.png") || o.centre().y > windowSize.y / 2; });
        return objects;
    }

    Vec2 frameOf(const Seen& object) const {
        const std::size_t start = std::string("ShapeScreen_OBJ_").size();
        const std::string number = object.picture.substr(start, object.picture.find('.') - start);
        return find("ShapeScreen_Shape_" + std::to_string(ShapeOf.at(number))).centre();
    }

    void drop(const Seen& object, Vec2 at) {
        down(object.centre());
        move(at);
        up(at);
    }
};
AT_EVERY_SIZE(ShapeMatching);

TEST_P(ShapeMatching, EverySetIsMatchedByShapeAndAQuickRoundCountsOnce) {
    const int first = setting("ShapeIndex1");
    for (int round = 1; round <= 6; ++round) {
        ASSERT_EQ(onRug().size(), 3u);
        const Vec2 off = Vec2(round % 2 ? 30 : -30, round % 3 ? 30 : -30) * units(1);
        for (const Seen& object : onRug()) drop(object, frameOf(object) + off);
        EXPECT_FALSE(shows("ShapeScreen_Shape"));
        wait(5.8);
        EXPECT_EQ(setting("playCount_ShapeScreen"), round);
        EXPECT_EQ(setting("ShapeIndex1"), (first + round) % 6);
    }
    EXPECT_EQ(setting("ShapeIndex_Anim"), 0);
}

TEST_P(ShapeMatching, AWrongFrameSendsTheObjectBackWithItsShadow) {
    const std::vector<Seen> objects = onRug();
    drop(objects[0], frameOf(objects[1]));
    wait(0.5);
    EXPECT_EQ(timesHeard("negative_ding_1.mp3"), 1);
    EXPECT_EQ(shown("ShapeScreen_OBJ").size(), 6u);
    EXPECT_NEAR(find(objects[0].picture).centre().x, objects[0].centre().x, 1);
}

TEST_P(ShapeMatching, AFrameStillSwingingAtTheRoundsEndHangsStraightInTheNext) {
    const std::vector<Seen> objects = onRug();
    drop(objects[0], frameOf(objects[0]));
    drop(objects[1], frameOf(objects[1]));
    wait(1.6);
    drop(objects[2], frameOf(objects[2]));
    wait(5);
    for (const Seen& frame : shown("ShapeScreen_Frame")) EXPECT_NEAR(frame.box.size.x, units(260), 0.5);
}

} // namespace
} // namespace playtest
