#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A press ends when the finger is lifted on the button, and is cancelled when it leaves or starts to drag the view.
enum class ButtonEvent { Began, Moved, Ended, Cancelled };

enum class Easing { None, Out };

/// A window onto a wider strip of buttons, which one finger at a time drags and flings sideways.
/// With `touchEnabled` off, neither the view nor its buttons react.
class ScrollView : public Listener {
public:
    using ButtonHandler = std::function<void(ButtonEvent)>;

    ScrollView(Vec2 size, float stripWidth);

    bool bounces = false; ///< The strip can be pulled past its ends, and springs back.

    /// The pose is in the strip's space.
    Ref<Sprite> addButton(const std::string& picture, const Pose& pose, ButtonHandler handler);

    /// Where the strip's left edge is in the view: from 0 at the left end down to `rightEnd()`.
    float offset() const { return strip->position.x; }
    float rightEnd() const { return lowestOffset; }

    /// Both keep to the strip's ends, and end a scroll or a fling that is under way.
    void jumpTo(float target);
    void scrollTo(float target, float seconds, Easing easing = Easing::Out);

    /// Leaves the touches that begin in the node's box to the listeners beneath: for a control of the screen that the
    /// view overlaps, and that would otherwise answer only where the view is not.
    void leaveTouchesOn(Ref<const Node> control) { overlapped.push_back(std::move(control)); }

    Vec2 size() const override { return viewSize; }
    bool isWidget() const override { return true; }
    bool keeps(const Touch& touch) const override;
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Button {
        Ref<Sprite> sprite;
        ButtonHandler handler;
    };
    struct Grip {
        int finger = 0;
        float startX = 0; ///< In the view's space.
        float startOffset = 0;
        bool dragging = false;
        std::optional<Button> pressed;
    };

    void paintTree(Painter& painter, const Transform& toTarget) const override;
    float withinEnds(float target) const;
    void trackSpeed();
    void release(ButtonEvent outcome);

    Vec2 viewSize;
    float lowestOffset;
    Ref<Node> strip;
    std::vector<Button> buttons;
    std::vector<Ref<const Node>> overlapped;
    std::optional<Grip> grip;
    float speed = 0; ///< Of the strip under the finger, in units a second.
};

} // namespace engine
