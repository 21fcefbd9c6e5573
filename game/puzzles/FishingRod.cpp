/*
 * Builds the fishing rod and moves its parts as one. The two rod pictures, the probe and the grip
 * share one position, and the line and the hooked fish are children of the first rod, so they
 * travel along. The line swings freely until hook stills it, and unhook sets it swinging again.
 */
#include "game/puzzles/FishingRod.h"

namespace game {

void FishingRod::addTo(SceneLayer& screen) {
    const Pose held{.at = screen.fishingPlace({1350, 383}), .scale = screen.MinScale, .anchor = {0.65f, 0.25f}};
    Rod = screen.addSprite("Fish_rod.png", held);
    Line = Rod->addSprite("Fish_rod_dori.png", {.at = {30, 290}, .anchor = {0.5f, 0.9f}, .z = 1});
    swingFree();

    // A second rod covers the top of the line.
    RodFront = screen.addSprite("Fish_rod.png", held);
    Rod->flippedX = RodFront->flippedX = true;

    // The anchor lies far outside the picture, which holds the box away from the shared position
    // and makes the small rotation sweep it sideways.
    HookProbe = screen.addSprite("Dori_Dummy.png",
                                 {.at = held.at, .scale = 0.85f * screen.MinScale, .anchor = {3, -1}, .opacity = 0});
    HookProbe->run(forever(rotateTo(1.1f, 5), rotateTo(1.1f, 0)));
    Grip = screen.addSprite("fish_house.png", held);
    Grip->opacity = 0;

    for (const Ref<Sprite>& part : movingParts()) part->run(moveTo(0.6f, screen.fishingPlace({713, 383})));
}

void FishingRod::follow(Vec2 finger) {
    for (const Ref<Sprite>& part : movingParts()) part->position = finger;
}

void FishingRod::hook(Fish& fish) {
    // The swing runs forever, so it has to stop before the line can hang straight.
    Line->stopActions();
    Line->rotation = 0;
    Line->setPicture("dori_only.png");
    HookedFish = fish.hangOn(*Rod);
}

void FishingRod::unhook(std::function<void()> onFallen) {
    // The fish is gone after 0.4 seconds, just as the line ends its jerk and onFallen runs.
    HookedFish->run(sequence(moveTo(0.2f, {2, 115}), wait(0.2f), removeSelf()));
    Line->run(sequence(rotateBy(0.4f, 40), call([this] { swingFree(); }), call(std::move(onFallen))));
}

void FishingRod::swingFree() {
    Line->setPicture("Fish_rod_dori.png");
    Line->run(forever(rotateTo(1.1f, -10), rotateTo(1.1f, 10)));
}

} // namespace game
