/*
 * Checks where nodes stand, the order in which they are drawn, and what becomes of a scene that is
 * covered, uncovered or replaced. Scene changes are requested first and take effect at the next
 * frame, or when `applyChanges` is called, so most tests play a frame between asking and looking.
 * The later tests follow the pictures and texture memory that a covered scene gives up and takes
 * back.
 */
#include "tests/engine/EngineTest.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"

namespace engine {
namespace {

using Scenes = EngineTest;

struct Uncoverable : Layer {
    int uncovered = 0;
    void onUncovered() override { ++uncovered; }
};

TEST_F(Scenes, BoxesFollowAnchorScaleAndRotation) {
    // Sizes stay positive under a negative scale: 40 x -2 runs left from 100 to 20. A rotation of
    // 90 turns clockwise, so the width points down from y = 50 to 10. An anchor may lie outside
    // the picture: 100 - 3 x 40 = -20 and 50 + 20 = 70. A hidden node has a box too.
    const struct {
        Pose pose;
        Rect box;
    } cases[] = {
        {{.at = {100, 50}}, {{80, 40}, {40, 20}}},
        {{.at = {100, 50}, .scale = {-2, 1}, .anchor = {0, 0}}, {{20, 50}, {80, 20}}},
        {{.at = {100, 50}, .anchor = {0, 0}, .rotation = 90}, {{100, 10}, {20, 40}}},
        {{.at = {100, 50}, .anchor = {3, -1}, .visible = false}, {{-20, 70}, {40, 20}}},
    };
    for (const auto& [pose, box] : cases) {
        const Rect found = scene->addSprite("left.png", pose)->box();
        EXPECT_PRED2(isNear, found.origin, box.origin);
        EXPECT_PRED2(isNear, found.size, box.size);
    }
}

TEST_F(Scenes, ChildrenCountFromTheCornerOfTheirParentAndEdgesBelongToBoxes) {
    // At double size the parent spans x from 60 to 140 and y from 30 to 70. A child at (5, 5)
    // therefore stands at 60 + 10 and 30 + 10 in the window. A sprite at x = 160 starts exactly at
    // 140 and still meets the parent.
    const Ref<Sprite> parent = scene->addSprite("white.png", {.at = {100, 50}, .scale = 2});
    EXPECT_POINT(parent->addSprite("white.png", {.at = {5, 5}})->windowBox().centre(), 70, 40);
    EXPECT_POINT(parent->toLocal({70, 40}), 5, 5);

    EXPECT_TRUE(parent->contains({140, 70}));
    EXPECT_TRUE(meets(*parent, *scene->addSprite("white.png", {.at = {160, 50}})));
    EXPECT_FALSE(meets(*parent, *scene->addSprite("white.png", {.at = {160.1f, 50}})));
}

TEST_F(Scenes, DrawingOrderIsByZThenByArrival) {
    scene->name = "parent";
    for (const auto& [name, z] : {std::pair("top", 1), {"first", 0}, {"behind", -1}, {"second", 0}})
        scene->add<Node>({.z = z})->name = name;
    const Ref<Node> first = scene->children()[1];
    // Going to another z and back must not put "first" behind "second": among equals the arrival
    // counts, not the latest change. Children below zero are visited before their parent.
    first->setZ(9);
    first->setZ(0);
    scene->visit([&](const Node& node) { log.push_back(node.name); });
    EXPECT_EQ(log, (Words{"behind", "parent", "first", "second", "top"}));
}

TEST_F(Scenes, ChangeAtTheNextFrameAndACoveredOneGoesOnWhereItStood) {
    const auto middle = std::make_shared<Uncoverable>();
    // The move makes 60 / 60 = 1 unit a frame. The push asked for in the first frame takes effect
    // at the next, so `middle` makes one step and rests at x = 1 for the remaining 119 frames.
    middle->run(sequence(call([&] { stage.scenes.push(std::make_shared<Layer>()); }), moveBy(1, {60, 0})));
    stage.scenes.push(middle);
    EXPECT_EQ(stage.scenes.top(), scene);
    play(2);
    EXPECT_POINT(middle->position, 1, 0);

    stage.scenes.pop();
    play();
    EXPECT_POINT(middle->position, 2, 0);
    EXPECT_EQ(middle->uncovered, 1);

    // Both requests fall into one frame, and the second would remove the root.
    stage.scenes.popToRoot();
    stage.scenes.pop();
    play();
    EXPECT_EQ(stage.scenes.all(), std::vector{scene}) << "the root stays";
}

TEST_F(Scenes, AReplacedSceneIsFreedEvenIfItsCallbacksHoldItsNodes) {
    Ref<Node> node = scene->add<Node>({});
    // The node holds a callback that holds the node and its scene, a circle that reference counts
    // alone never free. The scene has to drop its callbacks when it is replaced.
    node->every(1, [node, layer = scene] {});
    const std::weak_ptr<Node> watched = std::exchange(node, nullptr);
    // The fixture's own reference would keep the scene alive as well.
    scene = nullptr;
    stage.scenes.replace(std::make_shared<Layer>());
    play();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Scenes, LabelsWrapBetweenWords) {
    const Font font{"font.ttf", 20};
    const Vec2 line = font.measure("one two");
    // One unit of slack lets "one two" fit on a line. The lines are "one two", "one two", "one",
    // an empty one and "two", which makes five.
    const Label label("one two one two one\n\ntwo", font, line.x + 1);
    EXPECT_POINT(label.size(), line.x + 1, 5 * line.y);
}

TEST_F(Scenes, ParticlesAreEmittedAsDefinedAndDie) {
    writeAsset("puff.plist", "<plist><dict><key>pictures</key><array><string>white.png</string></array>"
                             "<key>burst</key><integer>5</integer><key>rate</key><real>10</real>"
                             "<key>duration</key><real>1</real><key>life</key><real>2</real></dict></plist>");
    const Ref<Particles> puff = scene->add<Particles>({.at = {100, 50}}, "puff.plist");
    // A burst of 5 and 10 a second for 1 second make 15, and with a life of 2 seconds none has
    // died yet. The last ones, born at 1 second, are gone by 3.1.
    play(1.5);
    EXPECT_EQ(puff->count(), 15);
    EXPECT_EQ(colorAt({100, 50}), White);
    play(1.6);
    EXPECT_EQ(puff->count(), 0);
}

bool sameFrames(const Bitmap& a, const Bitmap& b) {
    for (int row = 0; row < a.height; ++row)
        if (!std::ranges::equal(a.row(row), b.row(row))) return false;
    return a.width == b.width && a.height == b.height;
}

TEST_F(Scenes, ACoveredSceneHoldsOnlyWhatTheTopSharesAndComesBackAsItWas) {
    writeAsset("puff.plist", "<plist><dict><key>pictures</key><array><string>left.png</string></array>"
                             "<key>burst</key><integer>20</integer><key>duration</key><real>1</real>"
                             "<key>life</key><real>9</real><key>speed</key><real>30</real></dict></plist>");
    const Ref<Canvas> painting = scene->add<Canvas>({.anchor = {0, 0}}, Vec2(120, 100));
    painting->clear(Color{255, 0, 0}, 200);
    painting->stamp(Sprite("left.png"), std::vector<Vec2>{{30, 40}, {60, 70}});
    scene->addSprite("white.png", {.at = {160, 80}, .rotation = 30});
    scene->add<Label>({.at = {150, 30}, .scale = 2}, "Aa", Font{"font.ttf", 12});
    scene->add<Particles>({.at = {100, 50}}, "puff.plist");
    play(0.5);
    // The photo's canvas ends with the lambda, so its texture is not in the byte count taken
    // below.
    const Bitmap before = painting->pixels(), frame = [&] {
        Canvas photo(stage.windowSize());
        photo.stamp(*scene);
        return photo.pixels();
    }();
    const Rect box = scene->children().back()->box();
    const std::size_t pixels = window.graphics().textureBytes();
    const std::weak_ptr onlyBelow = stage.pictures.load("left.png"), shared = stage.pictures.load("white.png");

    // Drops the cache's own hold, so that from here on only the scenes keep pictures alive.
    stage.pictures.clear();
    const auto top = std::make_shared<Layer>();
    top->addSprite("white.png");
    stage.scenes.push(top);
    play(1);
    EXPECT_TRUE(onlyBelow.expired());
    EXPECT_FALSE(shared.expired());
    // The canvas alone accounts for 120 x 100 pixels; the drop has to be larger than that.
    EXPECT_LT(window.graphics().textureBytes(), pixels - sizeof(Rgba) * 120 * 100) << "the canvas and the lettering";
    EXPECT_TRUE(sameFrames(painting->pixels(), before)) << "kept while the device has none of it";
    EXPECT_POINT(scene->children().back()->box().origin, box.origin.x, box.origin.y);

    stage.scenes.pop();
    // `play` would also update the scene and move the particles on. Applying the change and
    // drawing lets no time pass, so the frames can be compared exactly.
    stage.scenes.applyChanges();
    stage.draw();
    EXPECT_EQ(window.graphics().textureBytes(), pixels);
    Canvas photo(stage.windowSize());
    photo.stamp(*scene);
    EXPECT_TRUE(sameFrames(photo.pixels(), frame));
}

TEST_F(Scenes, APictureThatDoesNotComeBackIsReportedOnceAndTheRestDo) {
    scene->addSprite("left.png", {.at = {20, 50}});
    scene->addSprite("white.png", {.at = {100, 50}});
    stage.pictures.clear();
    stage.scenes.push(std::make_shared<Layer>());
    play(1);
    // Spoils the file only after the covered scene has let its picture go, so that coming back has
    // to read the broken one. The second visit fails in the same way but adds no second report.
    writeAsset("1x/left.png", "not a picture");
    for (int visit = 0; visit < 2; ++visit) {
        stage.scenes.pop();
        play();
        EXPECT_EQ(colorAt({100, 50}), White);
        EXPECT_EQ(colorAt({20, 50}), Black);
        stage.scenes.push(std::make_shared<Layer>());
        play(1);
    }
    EXPECT_EQ(missing, Words{"left.png"});
}

} // namespace
} // namespace engine
