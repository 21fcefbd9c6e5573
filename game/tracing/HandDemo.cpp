/*
 * Repeats a walk of actions on a hand picture until stop, which hides it; addTo creates it hidden,
 * and start leaves its visibility alone.
 */
#include "game/tracing/HandDemo.h"

namespace game {

void HandDemo::addTo(Node& parent, Pose pose) {
    pose.visible = false;
    Hand = parent.addSprite("Hand.png", pose);
}

void HandDemo::start(HandWalk walk) {
    Hand->stopActions();
    Hand->run(forever(sequence(std::move(walk))));
}

void HandDemo::start(HandWalk walk, Vec2 from) {
    Hand->position = from;
    start(std::move(walk));
}

void HandDemo::stop() {
    Hand->stopActions();
    Hand->visible = false;
}

} // namespace game
