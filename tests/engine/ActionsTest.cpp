/*
 * Checks the timing, order and lifetime of actions by running them on nodes and advancing a
 * simulated clock with play(), which without a time advances one frame of 1/60 s. Steps made with
 * note() leave their words in log, so its content shows what ran and in which order. Other tests
 * compare the node's state at moments where the expected value is easy to work out.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using Actions = EngineTest;

TEST_F(Actions, StartWithTheNextUpdateAndRunInstantStepsInOneFrame) {
    const Ref<Node> later = scene->add<Node>({});
    // The action started from inside the call has to wait for the next frame, although b still
    // runs in this one.
    scene->run(sequence(note("a"), call([&] { later->run(note("c")); }), note("b")));
    EXPECT_EQ(log, Words{});
    play();
    EXPECT_EQ(log, (Words{"a", "b"}));
    play();
    EXPECT_EQ(log, (Words{"a", "b", "c"}));
}

TEST_F(Actions, LoopsDoNotDrift) {
    // A round takes the longer wait, 0.035 s, and twice 0.0175 s, so 0.07 s in all, and 1000
    // rounds take 70 s. That is no whole number of frames, so the time left over has to pass to
    // the next step. Rounds stretched to five full frames would number only 840.
    scene->run(forever(together(wait(0.02f), wait(0.035f)), repeat(2, wait(0.0175f)), note("round")));
    play(70 - 1.0 / 60);
    EXPECT_EQ(log.size(), 999);
    play();
    EXPECT_EQ(log.size(), 1000);
}

TEST_F(Actions, ALoopThatTakesNoTimeRunsOnceAFrame) {
    scene->run(forever(note("again")));
    play(0.05);
    EXPECT_EQ(log.size(), 3);
}

TEST_F(Actions, ToReadsItsStartWhenItStartsAndByAddsUp) {
    const Ref<Node> node = scene->add<Node>({.rotation = 350});
    // The position changes during the wait, so the move must start from (50, 20). Half way to
    // (100, 0) it is at (75, 10), and the turn from 350 to 10 degrees passes 360.
    node->run(sequence(wait(1), together(moveTo(1, {100, 0}), rotateTo(1, 10), fadeOut(1), scaleTo(1, {-1, 3}))));
    play(0.5);
    node->position = {50, 20};
    play(1);
    EXPECT_POINT(node->position, 75, 10);
    EXPECT_POINT(node->scale.factors(), 0, 2);
    EXPECT_NEAR(std::remainder(node->rotation, 360), 0, 0.01) << "the short way round";
    EXPECT_NEAR(node->opacity, 128, 1);

    play(0.5);
    node->run(moveBy(1, {10, 0}));
    // Both actions move the node from (100, 0) at once. Half way, the move adds 5 across, and the
    // jump adds half of its 8 plus its full height of 30, giving (105, 34).
    const RunHandle jump = node->run(jumpBy(1, {0, 8}, 30, 1));
    play(0.5);
    EXPECT_POINT(node->position, 105, 34);
    play(0.5);
    EXPECT_POINT(node->position, 110, 8);
    EXPECT_FALSE(jump.running());
}

TEST_F(Actions, FramesLeaveTheLastPicture) {
    const Ref<Sprite> sprite = scene->addSprite("left.png");
    // Each picture shows for 0.5 s, so at 0.9 s the last one still has time to run and the flips
    // must not have happened.
    sprite->run(sequence(frames(0.5f, {"white.png", "left.png"}), flipX(true), flipY(true)));
    play(0.4);
    EXPECT_EQ(sprite->picture(), "white.png");
    play(0.5);
    EXPECT_FALSE(sprite->flippedX);
    play(1);
    EXPECT_EQ(sprite->picture(), "left.png");
    EXPECT_TRUE(sprite->flippedX && sprite->flippedY);
}

TEST_F(Actions, ACallbackMayEndItsOwnActionInAnyWay) {
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.stopActions(); },
        [](Node& node) { node.remove(); },
        [](Node& node) { node.parent()->remove(); },
        [](Node& node) { node.parent()->removeChildren(); },
    };
    // The callback comes first in its action, so none of the notes may be reached, not even that
    // of the separate action. Some endings take the node out of the tree while its action is still
    // running.
    for (const auto& end : endings) {
        Node& node = *scene->add<Node>({})->add<Node>({}); // Only the tree holds it.
        node.run(forever(together(call([&] { end(node); }), note("beside")), note("after")));
        node.run(note("other"));
        play(0.1);
    }
    EXPECT_EQ(log, Words{});
}

TEST_F(Actions, PausingAndStoppingLeaveSchedulesAlone) {
    // The move covers 10 units a second but runs only from 1 to 1.5 s, hence 5. The schedules keep
    // counting: ticks at 1 and 2 s, and the single call at 1.5 s.
    scene->run(moveBy(2, {20, 0}));
    RunHandle ticking = scene->every(1, [&] { log.emplace_back("tick"); });
    scene->after(1.5f, [&] { log.emplace_back("once"); });
    scene->pauseActions();
    play(1);
    scene->resumeActions();
    play(0.5);
    scene->stopActions();
    play(1);
    ticking.stop();
    play(5);
    EXPECT_POINT(scene->position, 5, 0);
    EXPECT_EQ(log, (Words{"tick", "once", "tick"}));
}

TEST_F(Actions, ALongFrameIsClampedAndAStoppedLoopPassesNoTime) {
    scene->run(moveBy(10, {100, 0}));
    // Only 0.1 s of the five passes, which moves the scene by 1. The second played while the loop
    // is stopped adds nothing, and the one after the restart adds 10.
    stage.update(5);
    stage.stopLoop();
    play(1);
    EXPECT_POINT(scene->position, 1, 0);
    stage.startLoop();
    play(1);
    EXPECT_POINT(scene->position, 11, 0);
}

} // namespace
} // namespace engine
