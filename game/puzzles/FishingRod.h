#pragma once

#include "game/puzzles/Fish.h"

namespace game {

/// The rod with its swinging line, and the two unseen boxes that travel with it: the grip and the hook's probe.
class FishingRod {
public:
    /// Adds the rod to the screen, and slides it in from the right.
    void addTo(SceneLayer& screen);
    void follow(Vec2 finger);

    void hook(Fish& fish);

    /// Swings the fish off the line, and calls back when it has fallen.
    void unhook(std::function<void()> onFallen);

    Ref<Sprite> Grip;
    DragProxy HookProbe;

private:
    std::array<Ref<Sprite>, 4> movingParts() const { return {Rod, RodFront, HookProbe, Grip}; }
    void swingFree();

    Ref<Sprite> Rod, RodFront, Line, HookedFish;
};

} // namespace game
