#pragma once

#include "engine/scene/Dots.h"
#include "game/tracing/CheckpointTracing.h"
#include "game/tracing/HandDemo.h"

namespace game {

/// One digit of a number: a solid shape that takes paint, under a dotted guide that carries checkpoints and a hand.
/// Points are the screen's.
class DigitSlot {
public:
    DigitSlot(Node& screen, int digit, Vec2 at, float scale);

    /// Starts the hand's walk anew.
    void demonstrate(float legSeconds);

    /// Passes the first checkpoint if the point lies in it. Until then the digit takes no paint.
    void tryStart(Vec2 point);
    void paint(Vec2 point, Color color);
    bool done() const { return Checkpoints.allPassed(); }

    /// Colours the whole digit and sends the hand away.
    void fill(Color color);
    void hideGuide() { Guide->visible = false; }

    /// Wipes the dots off, and lets the digit swell once.
    void pulse();

private:
    int value;
    float BaseScale;
    Ref<Sprite> Digit, Guide, Marker;
    Ref<Dots> DotLayer;
    TraceCheckpoints Checkpoints;
    HandDemo Hand;
};

} // namespace game
