/*
 * Routes each finger and key event to listeners in the top scene's tree, in the reverse of the
 * order in which they are visited. A new touch is offered down that list until a widget keeps it;
 * from then on its moves and end can reach that keeper alone. Except for a cancel, each delivery
 * asks `hears` anew, as the handler before it may have changed the scene or the tree.
 */
#include "engine/input/Input.h"

#include "engine/Stage.h"

#include <algorithm>
#include <utility>

namespace engine {

/// The topmost first. They are held, because a handler may remove any of them.
std::vector<Ref<Listener>> Input::listeners() const {
    std::vector<Ref<Listener>> found;
    if (const Ref<Layer> top = scenes.top())
        top->visit([&](Node& node) {
            // Shares ownership of the node but points at its `Listener` part.
            if (auto* listener = dynamic_cast<Listener*>(&node)) found.emplace_back(node.shared_from_this(), listener);
        });
    std::ranges::reverse(found);
    return found;
}

bool Input::hears(const Listener& listener) const {
    const Node* root = &listener;
    while (root->parent()) root = root->parent();
    // A listener that was just removed from the tree has another root, so it is skipped even
    // though the list still holds it.
    return root == scenes.top().get() && !scenes.changing() && stage().loopRunning() && !listener.inputPaused;
}

void Input::touchBegan(int id, Vec2 point) {
    Finger& finger = fingers[id];
    // If the id is still down from before, its old keeper is told before the entry is overwritten.
    cancel(id, finger);
    finger = {.at = point};

    const Touch touch{id, point, point};
    for (const Ref<Listener>& listener : listeners()) {
        if (!feels(*listener)) continue;
        if (!listener->isWidget()) {
            listener->onTouchBegan(touch);
        } else if (listener->shown() && listener->keeps(touch)) {
            finger = {.at = point, .kept = true, .keeper = listener};
            listener->onTouchBegan(touch);
            return;
        }
    }
}

void Input::touchMoved(int id, Vec2 point) { follow(id, point, &Listener::onTouchMoved); }

void Input::touchEnded(int id, Vec2 point) {
    follow(id, point, &Listener::onTouchEnded);
    fingers.erase(id);
}

void Input::follow(int id, Vec2 point, Handler handler) {
    const auto found = fingers.find(id);
    if (found == fingers.end()) return;
    Finger& finger = found->second;
    // Stores the new point and passes on the old one: from (10, 10) to (15, 10) gives `previous`
    // (10, 10).
    const Touch touch{id, point, std::exchange(finger.at, point)};

    if (!finger.kept) {
        for (const Ref<Listener>& listener : listeners())
            if (!listener->isWidget() && feels(*listener)) (*listener.*handler)(touch);
    } else if (const Ref<Listener> keeper = finger.keeper.lock(); keeper && feels(*keeper) && keeper->shown()) {
        (*keeper.*handler)(touch);
    } else {
        // `kept` stays true, so no other listener inherits the rest of the touch.
        cancel(id, finger);
    }
}

void Input::keyReleased(Key key) {
    for (const Ref<Listener>& listener : listeners())
        if (hears(*listener)) listener->onKeyReleased(key);
}

void Input::cancelTouches() {
    for (auto& [id, finger] : fingers) cancel(id, finger);
}

void Input::cancel(int id, Finger& finger) {
    // The keeper is emptied before the call, so it hears of one cancel only.
    if (const Ref<Listener> keeper = std::exchange(finger.keeper, {}).lock())
        keeper->onTouchCancelled({id, finger.at, finger.at});
}

} // namespace engine
