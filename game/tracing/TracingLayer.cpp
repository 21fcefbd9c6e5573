/*
 * Turns design coordinates and sizes into scaled nodes for the tracing screens, and finds which
 * label of a row was touched.
 */
#include "game/tracing/TracingLayer.h"

namespace game {

Ref<Sprite> TracingLayer::placeCentred(const std::string& picture, Vec2 design, float size, int z) {
    return addSprite(picture, {.at = centred(design), .scale = size * MinScale, .z = z});
}

// The list comes by value, so the caller's design points stay as they were.
std::vector<Vec2> TracingLayer::allCentred(std::vector<Vec2> design) const {
    for (Vec2& point : design) point = centred(point);
    return design;
}

Ref<Label> TracingLayer::addNumberLabel(int number, float designX, int z) {
    return add<Label>({.at = GetPositionMin({designX, 35}), .scale = MinScale, .z = z}, std::to_string(number),
                      Font{LabelFont, 47});
}

// The earlier label wins where two overlap. No hit gives an empty result, because 0 is the first
// label's place.
std::optional<int> TracingLayer::touchedLabel(const std::vector<Ref<Label>>& labels) const {
    for (int i = 0; i < std::ssize(labels); ++i)
        if (touched(labels[i])) return i;
    return std::nullopt;
}

void TracingLayer::pressExitButton(Node& button) const {
    button.run(pressPulse(MinScale, 0.9f));
    CallSound(ToolClick);
}

} // namespace game
