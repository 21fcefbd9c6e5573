#pragma once

#include "game/app/SceneLayer.h"

// The small movements with which the sorting games answer a child.

namespace game {

/// Tips to one side, to the other and back, in four moves of `step` seconds.
inline Action wobble(float degrees, float step) {
    return sequence(rotateBy(step, degrees), rotateBy(step, -degrees), rotateBy(step, -degrees),
                    rotateBy(step, degrees));
}

/// Grows past its size with a click, springs back too far and comes to rest.
inline Action popIn(Scale over, Scale under, float rest) {
    return sequence(scaleTo(0.25f, over), playSound("button_touch.mp3"), scaleTo(0.1f, under), scaleTo(0.1f, rest));
}

inline Action popIn(float rest) { return popIn(1.1f * rest, 0.9f * rest, rest); }

/// Shows `copy` in the place of `item`, squeezed by the finger that picked it.
inline void standIn(Sprite& copy, Sprite& item, float rest) {
    copy.stopActions();
    copy.scale = rest;
    copy.run(pressPulse(rest, 0.85f, 0.2f));
    copy.position = item.position;
    copy.setPicture(item.picture());
    copy.visible = true;
    item.visible = false;
}

} // namespace game
