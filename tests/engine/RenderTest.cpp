/*
 * Places nodes on the 200 x 100 stage and reads single pixels back through `colorAt`, choosing
 * points just inside and outside the edges where a mistake would show. The pictures are 40 x 20,
 * so most expected places follow from that size and the node's pose. The last tests look at the
 * cost instead: draw calls, and which pictures the cache keeps alive.
 */
#include "tests/engine/EngineTest.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Clip.h"
#include "engine/scene/Dots.h"
#include "engine/scene/Label.h"
#include "engine/scene/WaveGrid.h"
#include "engine/widgets/BarTimer.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

using Rendering = EngineTest;

constexpr Color Red{255, 0, 0};
constexpr Pose Corner{.anchor = {0, 0}};

TEST_F(Rendering, TintOpacityAndFlipStayOnTheirNode) {
    const Ref<Sprite> parent = scene->addSprite("left.png", {.anchor = {0, 0}, .opacity = 128, .tint = Red});
    // Flipped, the white half lies at x from 20 to 40, and red at opacity 128 over black gives
    // 128, 0, 0. The child's white half stays on the left in full white, so it takes over neither
    // flip, tint nor opacity. Hiding the parent does hide the child.
    parent->flippedX = true;
    parent->addSprite("left.png", {.at = {0, 30}, .anchor = {0, 0}});
    EXPECT_EQ(colorAt({10, 10}), Black);
    EXPECT_EQ(colorAt({30, 10}), (Color{128, 0, 0}));
    EXPECT_EQ(colorAt({10, 40}), White);

    parent->visible = false;
    EXPECT_EQ(colorAt({10, 40}), Black);
}

TEST_F(Rendering, AClipFollowsItsStencilEvenAnUnseenOneAndLeavesNoTrace) {
    for (const float x : {0.0f, 100.0f}) {
        const Ref<Sprite> stencil = scene->addSprite("left.png", {.at = {x, 0}, .anchor = {0, 0}, .opacity = 0});
        // Each dot is far larger than its stencil, so black at (30, 10) and (10, 30) comes from
        // the clip: the first point is in the stencil's clear half, the second above it. White at
        // x = 110 shows that the first clip does not hold back the second.
        scene->add<Clip>({}, stencil, 0.1f)->add<Dots>({})->addDot({x, 0}, 300, x == 0 ? Red : White);
    }
    EXPECT_EQ(colorAt({10, 10}), Red);
    EXPECT_EQ(colorAt({30, 10}), Black);
    EXPECT_EQ(colorAt({10, 30}), Black);
    EXPECT_EQ(colorAt({110, 10}), White);
}

TEST_F(Rendering, AScrollViewShowsNothingOutsideItself) {
    // The button grows to 800 x 400 and would cover the stage, but the view spans x from 50 to 100
    // and y from 10 to 30. Pixels 50 and 99 are inside, 49 and 100 outside. The red sprite, drawn
    // later, shows that the clipping has ended.
    scene->add<ScrollView>({.at = {50, 10}, .anchor = {0, 0}}, Vec2(50, 20), 400.0f)
        ->addButton("white.png", {.scale = 20}, {});
    scene->addSprite("white.png", {.at = {180, 80}, .tint = Red});
    EXPECT_EQ(colorAt({50, 10}), White);
    EXPECT_EQ(colorAt({99, 29}), White);
    for (const Vec2 outside : {Vec2(49, 20), Vec2(100, 20), Vec2(75, 9), Vec2(75, 30)})
        EXPECT_EQ(colorAt(outside), Black);
    EXPECT_EQ(colorAt({180, 80}), Red);
}

TEST_F(Rendering, ACanvasKeepsWhatIsStampedTheRightWayUpAndSaysWhetherItWasSaved) {
    const Ref<Canvas> canvas = scene->add<Canvas>(Corner, Vec2(200, 100));
    canvas->clear(Red);
    canvas->stamp(Sprite("white.png"), std::vector<Vec2>{{20, 90}, {180, 90}});
    EXPECT_EQ(colorAt({180, 90}), White);
    EXPECT_EQ(colorAt({20, 10}), Red);

    // The path runs through a file as if it were a folder, so it cannot be written.
    EXPECT_FALSE(canvas->saveToPng(folder.path() + "/font.ttf/not a folder.png"));
    ASSERT_TRUE(canvas->saveToPng(folder.path() + "/1x/saved.png"));
    // With the canvas gone, the colours below can only come from the saved file; white at the top
    // and red at the bottom prove it upright.
    canvas->remove();
    scene->addSprite("saved.png", Corner);
    EXPECT_EQ(colorAt({20, 90}), White);
    EXPECT_EQ(colorAt({20, 10}), Red);
}

TEST_F(Rendering, ABarTimerShowsItsShare) {
    // At 50 the bar shows half the width and half the height, 20 x 10 from the lower left corner.
    scene->add<BarTimer>(Corner, "white.png")->percentage = 50;
    EXPECT_EQ(colorAt({19, 9}), White);
    EXPECT_EQ(colorAt({21, 9}), Black);
    EXPECT_EQ(colorAt({19, 11}), Black);
}

TEST_F(Rendering, AWaveCarriesThePictureToAndFro) {
    scene->add<WaveGrid>({.at = {100, 50}}, "white.png", Waves{.columns = 4, .rows = 2, .seconds = 4, .amplitude = 8});
    // At rest the picture ends at x = 120, so white at 124 means that the wave has carried it to
    // the right.
    play(1);
    EXPECT_EQ(colorAt({124, 55}), White);
    play(2);
    EXPECT_EQ(colorAt({124, 55}), Black);
}

TEST_F(Rendering, AMagnifiedLabelIsCrisp) {
    scene->add<Label>({.at = {100, 50}, .scale = 20}, "l", Font{"font.ttf", 8});
    int solid = 0;
    int soft = 0;
    for (int x = 70; x < 130; ++x) {
        const Color color = colorAt({x, 50});
        // Counts along one row through the stroke. Enlarging a small glyph picture 20 times would
        // blur its edges over many pixels; only a few blended ones are allowed.
        solid += color == White;
        soft += color != White && color != Black;
    }
    EXPECT_GT(solid, 8);
    EXPECT_LE(soft, 4);
}

TEST_F(Rendering, NeighboursWithOneTextureAreOneDrawCall) {
    for (int i = 0; i < 1000; ++i) scene->addSprite("left.png", {.at = {i % 200, 50}, .opacity = i % 256});
    stage.draw();
    EXPECT_EQ(window.graphics().drawCalls(), 1);
}

TEST_F(Rendering, TheCacheFindsAPictureThatIsStillHeldAndLetsGoOfTheRest) {
    const auto held = stage.pictures.load("white.png");
    // The weak pointer keeps nothing alive, so until `clear` the cache alone holds this picture.
    const std::weak_ptr unheld = stage.pictures.load("left.png");
    EXPECT_FALSE(unheld.expired());
    stage.pictures.clear();
    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(stage.pictures.load("white.png"), held);
}

} // namespace
} // namespace engine
