/*
 * Follows one finger from picking an item to dropping it, and leaves the look and the matching to
 * the derived screen. A touch picks the first item that qualifies, moves go to onCarry, and letGo
 * ends every drag in either onPlaced or onMissed. The selection is the only record that a drag is
 * under way.
 */
#include "game/matching/DragLayer.h"

#include "engine/Stage.h"

#include <utility>

namespace game {

void moveToFinger(Node& node, Vec2 windowPoint) { node.position = node.parent()->toLocal(windowPoint); }

void DragLayer::onTouchBegan(const Touch& touch) {
    // The carrying finger was lifted while the screen could not hear it: its item must not be left stranded.
    if (selection && (selection->finger == touch.finger || !stage().input.isDown(selection->finger))) letGo(false);

    SceneLayer::onTouchBegan(touch);
    if (!selection && touchEnabled) pick(touch.finger);
}

void DragLayer::onTouchMoved(const Touch& touch) {
    if (!selection || selection->finger != touch.finger) return;
    // Copied because onCarry may abandon the drag and so empty the selection. A later letGo then
    // does nothing.
    const int item = selection->item;
    onCarry(item, touch.at);
    if (dropTest == DropTest::AtEachMove && fits(item)) letGo(true);
}

void DragLayer::onTouchEnded(const Touch& touch) {
    // With AtEachMove a release is a miss, since a fit would have ended the drag during a move.
    if (selection && selection->finger == touch.finger) letGo(dropTest == DropTest::AtRelease && fits(selection->item));
}

void DragLayer::pick(int finger) {
    const std::span<const Ref<Sprite>> items = looseItems();
    for (int item = 0; item < std::ssize(items); ++item) {
        const Ref<Sprite>& sprite = items[item];
        if (!sprite->visible || sprite->scale.x == 0 || !touched(sprite) || !canPick(item)) continue;
        selection = Selection{item, finger};
        // Recorded before onPick, which may move or resize the sprite.
        pickedAt = sprite->position;
        pickedScale = sprite->scale;
        onPick(item);
        return;
    }
}

void DragLayer::letGo(bool placed) {
    // The selection is emptied before the callback, so the callback cannot end the same drag
    // twice.
    if (const auto carried = std::exchange(selection, std::nullopt))
        placed ? onPlaced(carried->item) : onMissed(carried->item);
}

void DragLayer::putBack(int item) {
    Sprite& sprite = *looseItems()[item];
    // Holds the place of the latest pick only, so an item must be put back before another is
    // picked.
    sprite.position = pickedAt;
    sprite.scale = pickedScale;
}

} // namespace game
