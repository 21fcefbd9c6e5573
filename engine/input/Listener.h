#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// One event of one finger, in window pixels.
struct Touch {
    int finger = 0;
    Vec2 at{};
    Vec2 previous{}; ///< Where the finger was at its last event.
};

enum class Key { Back = 6 };

/// A node that hears touches and keys while its scene is on top. The listener drawn last hears them first.
class Listener : public Node {
public:
    bool touchEnabled = true; ///< While false, touches are lost to this listener; keys are not.
    bool inputPaused =
        false; ///< While true, touches and keys are lost to it, but not to listeners below it in the tree.

    /// Whether this listener hears only the touches that it keeps, as a widget does.
    virtual bool isWidget() const { return false; }

    /// Whether a widget wants this new touch. If so it alone hears the touch, to its end.
    virtual bool keeps(const Touch& /*touch*/) const { return false; }

    virtual void onTouchBegan(const Touch& /*touch*/) {}
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}

    /// A touch that a widget kept will have no end: the scene was left, or the widget disabled.
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    virtual void onKeyReleased(Key /*key*/) {}
};

} // namespace engine
