/*
 * Leads the pencil through a letter's markers. passedCount is also the index of the active marker,
 * which is what keeps them in order. A passed marker shrinks and then hides itself, and handOver,
 * called again and again by the owner, takes a wholly hidden stroke as the sign to move the pencil
 * on. Show_Object_Call must come first, as item is null until then.
 */
#include "game/tracing/MarkerWalk.h"

#include <algorithm>
#include <span>

namespace game {
namespace {

/// A marker's opacity.
enum MarkerState { Waiting = 253, Passed = 254, Active = 255 };

constexpr Vec2 OffTheBoard{100000, 100000};
constexpr Vec2 PencilPoint{0.5f, 0.3f}; ///< In its picture. It is held by the point, also when upside down.

void apply(Mirroring mirroring, bool& flipped) {
    if (mirroring != Mirroring::Keep) flipped = mirroring == Mirroring::On;
}

} // namespace

void MarkerWalk::addTo(Node& board, float hop) {
    hopWidth = hop;
    // An earlier marker lies over a later one.
    for (int z = 27; Ref<Sprite> & marker : LetterMarker) marker = board.addSprite("Trace_Icon_1_1.png", {.z = z--});
    TracePencil = board.addSprite("Trace_Icon_1_1.png", {.scale = 1.35f, .anchor = PencilPoint, .z = 1000});
}

void MarkerWalk::Show_Object_Call(int letter) {
    item = &letterItem(letter);
    passedCount = 0;
    for (std::size_t i = 0; i < LetterMarker.size(); ++i) {
        Sprite& marker = *LetterMarker[i];
        // A marker of the former letter may still be hopping, and its action would hide it again
        // after this reset.
        marker.stopActions();
        marker.visible = i < item->markers.size();
        marker.position = marker.visible ? Vec2(item->markers[i]) : OffTheBoard;
        marker.scale = 0.75f;
        marker.opacity = i == 0 ? Active : Waiting;
        marker.setPicture(numbered("Trace_Icon_%d_2.png", letter));
    }

    TracePencil->setPicture(numbered("Trace_Icon_%d_1.png", letter));
    TracePencil->visible = true;
    if (item->mirrorsPencil) TracePencil->flippedX = true;
    wobblePencilAt(LetterMarker.front()->position);
}

void MarkerWalk::follow(const Node& probe) {
    TracePencil->position = probe.position;
    // At most one marker is passed in a call; later ones are not tested, however near the probe
    // is.
    if (done() || !meets(*LetterMarker[passedCount], probe)) return;

    pass(*LetterMarker[passedCount++]);
    if (done())
        restPencilAt(OffTheBoard);
    else
        LetterMarker[passedCount]->opacity = Active;
}

void MarkerWalk::pass(Sprite& marker) {
    CallSound("btn.mp3");
    marker.opacity = Passed;
    // Hiding comes last, because handOver takes a hidden marker for a finished one.
    marker.run(sequence(together(jumpBy(0.45f, {-hopWidth, 0}, 30, 1), scaleTo(0.55f, 0)), hide()));
}

void MarkerWalk::handOver() {
    for (const HandOver& rule : item->handOvers) {
        // Both ends count from 1: with 1 and 5 the span holds indices 0 to 4, and markers[5] below
        // is where the next stroke starts. So last must be less than the number of markers.
        const auto stroke = std::span(LetterMarker).first(rule.last).subspan(rule.first - 1);
        if (std::ranges::any_of(stroke, [](const Ref<Sprite>& marker) { return marker->visible; })) continue;

        // The marker has shrunk to nothing, so showing it only keeps the rule from applying again.
        stroke.front()->visible = !rule.repeats;
        apply(rule.horizontal, TracePencil->flippedX);
        apply(rule.vertical, TracePencil->flippedY);
        // Upside down, the point lies at 1 - 0.3 = 0.7 of the height.
        TracePencil->anchor.y = TracePencil->flippedY ? 1 - PencilPoint.y : PencilPoint.y;
        wobblePencilAt(item->markers[rule.last]);
        return;
    }
}

void MarkerWalk::hidePencil() {
    restPencilAt(OffTheBoard);
    TracePencil->visible = false;
}

void MarkerWalk::wobblePencilAt(Vec2 point) {
    restPencilAt(point);
    TracePencil->run(forever(rotateBy(0.3f, -10), rotateBy(0.3f, 10)));
}

void MarkerWalk::restPencilAt(Vec2 point) {
    TracePencil->stopActions();
    // The wobble turns by relative steps, so stopping it halfway would leave a tilt behind.
    TracePencil->rotation = 0;
    TracePencil->position = point;
}

} // namespace game
