#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// Pictures that act when a finger that came down on one of them is lifted from one of them.
class Menu : public Listener {
public:
    Ref<Sprite> addItem(const std::string& picture, Vec2 at, std::function<void()> onChosen);

    bool isWidget() const override { return true; }
    bool keeps(const Touch& touch) const override { return itemAt(touch.at) != nullptr; }
    void onTouchEnded(const Touch& touch) override;

private:
    struct Item {
        Ref<Sprite> sprite;
        std::function<void()> onChosen;
    };

    const Item* itemAt(Vec2 windowPoint) const;

    std::vector<Item> items;
};

} // namespace engine
