/*
 * Builds the furniture and keys that the laptop screens share, and turns a touched point into a
 * key: pressing and releasing both search through `keyAt`.
 */
#include "game/laptop/LaptopBoard.h"

namespace game {

void LaptopBoard::addFurniture(const std::string& frame, int homeZ) {
    Background = addBackdrop("BG_playarea.png");
    LaptopFrame = addBackdrop(frame);
    HomeButton = addHomeButton(homeZ);
}

Ref<LaptopKey> LaptopBoard::addKey(LaptopKey::Faces faces, Vec2 design, float size) {
    return Keys.emplace_back(
        add<LaptopKey>({.at = GetPositionMin(design), .scale = size * MinScale}, std::move(faces)));
}

std::optional<int> LaptopBoard::keyAt(Vec2 point) const {
    // Hidden keys are passed over, so they neither answer nor cover others. Where two visible keys
    // overlap, the lower index wins.
    for (int index = 0; index < std::ssize(Keys); ++index)
        if (Keys[index]->visible && Keys[index]->windowBox().contains(point)) return index;
    return std::nullopt;
}

std::optional<int> LaptopBoard::pressTouchedKey() {
    const auto key = keyAt(TouchPoint);
    if (key) Keys[*key]->press();
    return key;
}

void LaptopBoard::releaseKeyAt(Vec2 point) {
    // Harmless on a key that is already up, as it just shows the same face again.
    if (const auto key = keyAt(point)) Keys[*key]->release();
}

void LaptopBoard::CallPartical(Vec2 point, const std::string& definition) {
    burst(*this, definition, {.at = point, .scale = MinScale, .z = 50}, 2);
}

} // namespace game
