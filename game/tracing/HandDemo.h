#pragma once

#include "game/app/SceneLayer.h"

namespace game {

/// One round of the hand: its moves, and the step that shows it.
using HandWalk = std::vector<Action>;

/// The hand that shows where a trace starts and which way it runs. It takes part in no hit test.
class HandDemo {
public:
    /// Adds the hand, hidden and still.
    void addTo(Node& parent, Pose pose);

    /// Repeats the walk, in place of any other, from where the hand stands or from the given point.
    void start(HandWalk walk);
    void start(HandWalk walk, Vec2 from);

    void stop();

private:
    Ref<Sprite> Hand;
};

} // namespace game
