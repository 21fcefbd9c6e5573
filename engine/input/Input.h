#pragma once

#include "engine/scene/SceneStack.h"

#include <map>

namespace engine {

/// Takes the host's touches and keys to the top scene. A scene that is about to be left hears nothing more.
class Input {
public:
    explicit Input(const SceneStack& stack) : scenes(stack) {}

    /// Points are window pixels. Moves and ends of a finger that is not down are dropped.
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void keyReleased(Key key);

    bool isDown(int id) const { return fingers.contains(id); }

    /// Takes every kept touch away from its widget.
    void cancelTouches();

private:
    using Handler = void (Listener::*)(const Touch&);
    struct Finger {
        Vec2 at{};
        bool kept = false;
        std::weak_ptr<Listener> keeper;
    };

    std::vector<Ref<Listener>> listeners() const;
    bool hears(const Listener& listener) const;
    bool feels(const Listener& listener) const { return hears(listener) && listener.touchEnabled; }
    void follow(int id, Vec2 point, Handler handler);
    static void cancel(int id, Finger& finger);

    const SceneStack& scenes;
    std::map<int, Finger> fingers;
};

} // namespace engine
