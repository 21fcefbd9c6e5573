/*
 * Pairs sprites with callbacks and runs the one under the lifted finger, using the same search
 * with which keeps claims a touch.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>

namespace engine {

Ref<Sprite> Menu::addItem(const std::string& picture, Vec2 at, std::function<void()> onChosen) {
    return items.emplace_back(Item{addSprite(picture, {.at = at}), std::move(onChosen)}).sprite;
}

const Menu::Item* Menu::itemAt(Vec2 windowPoint) const {
    const Vec2 point = toLocal(windowPoint);
    const auto hit = [&](const Item& item) { return item.sprite->visible && item.sprite->contains(point); };
    // Where items overlap, the one added first wins. The returned pointer goes into the vector, so
    // it holds only until an item is added.
    const auto found = std::ranges::find_if(items, hit);
    return found == items.end() ? nullptr : &*found;
}

void Menu::onTouchEnded(const Touch& touch) {
    // A copy, because the callback may add items.
    if (const Item* item = itemAt(touch.at)) std::function(item->onChosen)();
}

} // namespace engine
