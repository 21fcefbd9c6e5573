/*
 * Sends fingers and keys straight into the stage's `Input` and checks who hears them and in what
 * order. Listening layers write into the shared `log`, which `heard` empties as it reads, so each
 * check sees only what came since the last one. The scrolling tests add a view with one button and
 * compare the button's events with the view's offset.
 */
#include "tests/engine/EngineTest.h"

#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

struct Ear : Layer {
    Ear(Words& into, const std::string& called) : log(into) { name = called; }
    void onTouchBegan(const Touch&) override { log.push_back(name + " began"); }
    void onTouchMoved(const Touch& touch) override {
        log.push_back(name + " moved " + std::to_string(int(touch.at.x - touch.previous.x)));
    }
    void onKeyReleased(Key) override { log.push_back(name + " key"); }
    Words& log;
};

class Touches : public EngineTest {
protected:
    void tap(Vec2 point) {
        input.touchBegan(0, point);
        input.touchEnded(0, point);
    }
    Words heard() { return std::exchange(log, {}); }

    Input& input = stage.input;
};

TEST_F(Touches, ReachTheTopmostListenerFirstAndEachFingerKeepsItsOwnTrack) {
    scene->add<Ear>({.z = 1}, log, "high");
    const Ref<Ear> low = scene->add<Ear>({}, log, "low");
    input.touchBegan(0, {10, 0});
    EXPECT_EQ(heard(), (Words{"high began", "low began"}));

    low->touchEnabled = false;
    // This finger comes between the start and the move of finger 0, which still counts 13 - 10 = 3
    // from its own last place. Finger 7 never began, so its move is ignored. `low` is deaf to
    // touches now but still hears the key.
    input.touchBegan(1, {90, 0});
    input.touchMoved(0, {13, 0});
    input.touchMoved(7, {50, 0});
    input.keyReleased(Key::Back);
    EXPECT_EQ(heard(), (Words{"high began", "high moved 3", "high key", "low key"}));
}

TEST_F(Touches, AMenuKeepsItsTouchesAndWorksWhileItsLayerIsPaused) {
    const Ref<Ear> layer = scene->add<Ear>({}, log, "layer");
    const Ref<Node> panel = layer->add<Node>({});
    panel->add<Menu>({})->addItem("white.png", {50, 50}, [&] {
        log.emplace_back("chosen");
        panel->remove();
    });
    input.touchBegan(0, {50, 50});
    // Sliding off the item before letting go chooses nothing, and the layer hears none of it
    // because the menu holds the finger from the start.
    input.touchMoved(0, {150, 50});
    input.touchEnded(0, {150, 50});
    EXPECT_EQ(heard(), Words{});

    panel->visible = false;
    tap({50, 50});
    EXPECT_EQ(heard(), Words{"layer began"});

    panel->visible = true;
    layer->inputPaused = true;
    tap({150, 50});
    input.keyReleased(Key::Back);
    // The callback removes the panel, and the menu with it, while the touch is still being
    // handled. The second tap then finds no item, and the paused layer stays silent.
    tap({50, 50});
    tap({50, 50});
    EXPECT_EQ(heard(), Words{"chosen"});
}

TEST_F(Touches, ASceneThatIsBeingLeftOrIsCoveredHearsNothing) {
    scene->add<Ear>({}, log, "below");
    stage.scenes.push(std::make_shared<Ear>(log, "above"));
    // The push waits for the next frame, so this tap falls between the two scenes: the old one has
    // stopped listening and the new one has not begun.
    tap({0, 0});
    play();
    tap({0, 0});
    EXPECT_EQ(heard(), Words{"above began"});
}

class Scrolling : public Touches {
protected:
    Scrolling() {
        view->addButton("white.png", {.at = {80, 50}}, [this](ButtonEvent event) { events.push_back(event); });
    }

    void pull(float from, float to) {
        input.touchBegan(0, {from, 50});
        // A frame after each tenth of the way spreads the drag over time. The finger stays down,
        // so the caller has to end the touch.
        for (int step = 1; step <= 10; ++step) {
            input.touchMoved(0, {std::lerp(from, to, static_cast<float>(step) / 10), 50});
            play();
        }
    }

    Ref<ScrollView> view = scene->add<ScrollView>({.anchor = {0, 0}}, Vec2(100, 100), 400.0f);
    std::vector<ButtonEvent> events;
};

TEST_F(Scrolling, AWobblyTapPressesAndADragCancelsAndGlidesOn) {
    pull(80, 70);
    input.touchEnded(0, {70, 50});
    EXPECT_EQ(events.front(), ButtonEvent::Began);
    EXPECT_EQ(events.back(), ButtonEvent::Ended);
    EXPECT_EQ(view->offset(), 0);

    pull(80, 20);
    input.touchEnded(0, {20, 50});
    EXPECT_EQ(events.back(), ButtonEvent::Cancelled);
    // The whole way of the finger counts, 20 - 80 = -60, including the first pixels that might
    // still have been a tap.
    EXPECT_EQ(view->offset(), -60);
    play(1);
    EXPECT_LT(view->offset(), -100);
}

TEST_F(Scrolling, PassesItsEndsOnlyWithBounceAndSpringsBack) {
    pull(10, 90);
    EXPECT_EQ(view->offset(), 0);
    view->bounces = true;
    pull(10, 90);
    EXPECT_GT(view->offset(), 10);
    input.touchEnded(0, {90, 50});
    play(1);
    EXPECT_EQ(view->offset(), 0);

    // Content of 400 in a view of 100 leaves offsets from 0 to -300, so the target is cut to -300.
    // At an even pace half the time would reach only -150.
    view->scrollTo(-9999, 1);
    play(0.5);
    EXPECT_LT(view->offset(), -200) << "eased";
    play(0.5);
    EXPECT_EQ(view->offset(), -300);
}

TEST_F(Scrolling, LeavesTheControlsThatItOverlapsToTheListenerBeneath) {
    const Ref<Ear> layer = scene->add<Ear>({.z = -1}, log, "layer");
    view->leaveTouchesOn(layer->addSprite("white.png", {.at = {100, 10}})); // From x = 80, across the view's edge.
    // The sprite covers x from 80 to 120 and the view ends at 100. The layer hears 80 and 95, and
    // keeps the finger even when it moves on to 40. The view takes 79, and 150 lies outside it.
    tap({80, 10});
    input.touchBegan(0, {95, 10});
    input.touchMoved(0, {40, 10});
    input.touchEnded(0, {40, 10});
    tap({79, 10});
    tap({150, 10});
    EXPECT_EQ(heard(), (Words{"layer began", "layer began", "layer moved -55", "layer began"}));
    EXPECT_EQ(view->offset(), 0);
}

TEST_F(Scrolling, APressIsCancelledWhenTheSceneIsCovered) {
    input.touchBegan(0, {80, 50});
    stage.scenes.push(std::make_shared<Layer>());
    play();
    stage.scenes.pop();
    play();
    input.touchEnded(0, {80, 50});
    EXPECT_EQ(events, (std::vector{ButtonEvent::Began, ButtonEvent::Cancelled}));
}

} // namespace
} // namespace engine
