#pragma once

#include "game/app/SceneLayer.h"

#include <optional>
#include <span>

namespace game {

/// The probe that travels with a carried item: a sprite of opacity 0, or the item itself.
using DragProxy = Ref<Sprite>;

/// The sprite whose box the proxy must meet. Both are children of one parent.
using DropTarget = Ref<Sprite>;

/// Puts the node under the finger, whatever its parent's space.
void moveToFinger(Node& node, Vec2 windowPoint);

/// A screen on which one finger picks up a loose item, carries it and drops it on its match.
/// While an item is carried other fingers can press buttons, but pick nothing. Items are numbered from 0.
class DragLayer : public SceneLayer {
public:
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    enum class DropTest { AtEachMove, AtRelease };

    explicit DragLayer(DropTest when) : dropTest(when) {}

    /// Where boxes overlap, the earlier item is picked.
    virtual std::span<const Ref<Sprite>> looseItems() const = 0;

    /// Any condition of the screen's own, besides that the item is visible, has a size and lies under the finger.
    virtual bool canPick(int /*item*/) const { return true; }
    virtual void onPick(int item) = 0;

    /// Takes what follows the finger, and the proxy, to a point of the window.
    virtual void onCarry(int item, Vec2 finger) = 0;

    /// Whether the proxy meets a target that takes this item.
    virtual bool fits(int item) const = 0;

    // When these are called, nothing is carried any more.
    virtual void onPlaced(int item) = 0;
    virtual void onMissed(int item) = 0;

    /// Puts the item where it was when it was picked, at the size that it had.
    void putBack(int item);

    /// Ends the drag, if there is one, as a miss.
    void abandonDrag() { letGo(false); }

    /// Where the item was picked, in its parent's space.
    Vec2 recordedPlace() const { return pickedAt; }

private:
    struct Selection {
        int item;
        int finger;
    };

    void pick(int finger);
    void letGo(bool placed);

    DropTest dropTest;
    std::optional<Selection> selection;
    Vec2 pickedAt{};
    Scale pickedScale;
};

} // namespace game
