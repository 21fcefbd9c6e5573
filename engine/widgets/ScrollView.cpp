/*
 * Moves one strip of buttons by its x position, either under a finger or by a scroll action. A
 * touch creates the grip, which holds the finger, the start of the drag and the pressed button,
 * while an action on the strip measures its speed. A drag past the threshold cancels the press and
 * moves the strip; lifting the finger turns the speed into a glide. Both the scroll and the speed
 * measurement run on the strip, so stopping its actions ends either.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float DragThreshold = 20;  // Generous: a small child's tap wobbles.
constexpr float PullPastEnd = 0.4f;  // How much of the finger's way the strip follows beyond an end.
constexpr float SpeedMemory = 0.05f; // Seconds over which the finger's speed is averaged.
constexpr float FlingSeconds = 0.8f;
constexpr int EasingPower = 4;

} // namespace

// A strip of 2010 in a view of 820 gives a lowest offset of -1190. A strip narrower than the view
// gives 0 and cannot scroll.
ScrollView::ScrollView(Vec2 size, float stripWidth)
    : viewSize(size), lowestOffset(std::min(size.x - stripWidth, 0.0f)), strip(add<Node>({})) {}

Ref<Sprite> ScrollView::addButton(const std::string& picture, const Pose& pose, ButtonHandler handler) {
    return buttons.emplace_back(Button{strip->addSprite(picture, pose), std::move(handler)}).sprite;
}

float ScrollView::withinEnds(float target) const { return std::clamp(target, lowestOffset, 0.0f); }

void ScrollView::jumpTo(float target) {
    strip->stopActions();
    strip->position.x = withinEnds(target);
}

void ScrollView::scrollTo(float target, float seconds, Easing easing) {
    strip->stopActions();
    strip->run(tween(seconds, [to = withinEnds(target), easing](Node& node) -> Tween {
        return [&x = node.position.x, from = node.position.x, to, easing](float progress) {
            // The share of the way still to go: halfway through the time it is 1/2 without easing
            // and 1/16 with Out.
            const auto remaining = static_cast<float>(std::pow(1 - progress, easing == Easing::Out ? EasingPower : 1));
            x = std::lerp(to, from, remaining);
        };
    }));
}

bool ScrollView::keeps(const Touch& touch) const {
    const auto onControl = [&](const Ref<const Node>& control) {
        // A control that has no parent is passed over and blocks nothing.
        return control->parent() && control->contains(control->parent()->toLocal(touch.at));
    };
    return Rect{{0, 0}, viewSize}.contains(toLocal(touch.at)) && std::ranges::none_of(overlapped, onControl);
}

// The newest finger takes over, so that a resting hand cannot block the view.
void ScrollView::onTouchBegan(const Touch& touch) {
    if (grip) release(ButtonEvent::Cancelled);
    // This has to come before trackSpeed, whose own action it would otherwise stop.
    strip->stopActions();
    trackSpeed();
    // Measured in the view's space, because the strip's space moves with the drag.
    grip = Grip{.finger = touch.finger, .startX = toLocal(touch.at).x, .startOffset = offset()};

    const Vec2 point = strip->toLocal(touch.at);
    const auto hit = std::ranges::find_if(
        buttons, [&](const Button& button) { return button.sprite->visible && button.sprite->contains(point); });
    if (hit == buttons.end()) return;
    // The grip holds a copy of the button, so it stays valid when the vector of buttons grows.
    grip->pressed = *hit;
    grip->pressed->handler(ButtonEvent::Began);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!grip || grip->finger != touch.finger) return;
    const float travel = toLocal(touch.at).x - grip->startX;
    // Once set, this stays set, even if the finger returns to within 20 units of its start.
    grip->dragging = grip->dragging || std::abs(travel) > DragThreshold;
    if (!grip->dragging) {
        if (grip->pressed) grip->pressed->handler(ButtonEvent::Moved);
        return;
    }
    const float wanted = grip->startOffset + travel;
    // Pulled 50 beyond the left end, the strip follows by 20 when it bounces and stays at 0 when
    // it does not.
    strip->position.x = std::lerp(withinEnds(wanted), wanted, bounces ? PullPastEnd : 0);
    // The press is taken out of the grip first, so it is cancelled once and lifting the finger
    // reports nothing more.
    if (const auto pressed = std::exchange(grip->pressed, std::nullopt)) pressed->handler(ButtonEvent::Cancelled);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!grip || grip->finger != touch.finger) return;
    const bool onButton = grip->pressed && grip->pressed->sprite->contains(strip->toLocal(touch.at));
    release(onButton ? ButtonEvent::Ended : ButtonEvent::Cancelled);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (grip && grip->finger == touch.finger) release(ButtonEvent::Cancelled);
}

void ScrollView::trackSpeed() {
    speed = 0;
    strip->run(Action([this](Run&) -> Motion {
        return [this, last = offset()](double slice) mutable -> std::optional<double> {
            const auto seconds = static_cast<float>(slice);
            if (seconds > 0) {
                const float now = (offset() - std::exchange(last, offset())) / seconds;
                // An average that fades with time, whatever the frame rate: after a slice of 0.05
                // seconds the old speed still counts for about 37 percent.
                speed = std::lerp(now, speed, std::exp(-seconds / SpeedMemory));
            }
            return std::nullopt;
        };
    }));
}

void ScrollView::release(ButtonEvent outcome) {
    // The grip is cleared before the handler runs, so the handler finds no touch under way.
    const std::optional<Grip> ended = std::exchange(grip, std::nullopt);
    if (!ended) return;
    // This far, so that the glide sets off at the finger's speed.
    const float glide = ended->dragging ? speed * FlingSeconds / EasingPower : 0;
    // At 500 units a second the glide is 500 * 0.8 / 4 = 100 units. Without a drag it is 0, but
    // the scroll still brings back a strip that was caught beyond an end.
    scrollTo(offset() + glide, FlingSeconds);
    // The handler comes last, so a scroll or jump that it starts replaces the glide.
    if (ended->pressed) ended->pressed->handler(outcome);
}

void ScrollView::paintTree(Painter& painter, const Transform& toTarget) const {
    painter.clipToBox(mapRect(toTarget, {{0, 0}, viewSize}), [&] { Node::paintTree(painter, toTarget); });
}

} // namespace engine
