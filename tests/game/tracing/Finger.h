#pragma once

#include "game/tracing/Stroke.h"
#include "tools/playtest/Playtest.h"

#include <functional>

namespace playtest {

/// From the units that a figure is drawn in to the window.
using ToWindow = std::function<Vec2(Vec2)>;

/// For a figure whose picture, `width` units wide, fills that box and has `centre` in its middle.
inline ToWindow within(const Rect& box, float width, Vec2 centre) {
    return [=](Vec2 point) { return box.centre() + (point - centre) * box.size.x / width; };
}

/// The points that a finger passes when it follows a stroke `off` units to the left of it.
inline std::vector<Vec2> fingerPath(const game::Stroke& stroke, const ToWindow& toWindow, float off = 0) {
    const std::vector<Vec2> dots = game::spreadAlong(stroke, static_cast<int>(game::lengthOf(stroke) / 7));
    std::vector<Vec2> path;
    for (std::size_t i = 1; i < dots.size(); ++i) {
        const Vec2 way = glm::normalize(dots[i] - dots[i - 1]), aside = off * Vec2(-way.y, way.x);
        if (i == 1) path.push_back(toWindow(dots[0] + aside));
        path.push_back(toWindow(dots[i] + aside));
    }
    return path;
}

/// Follows each stroke, lifting the finger after it.
inline void trace(Playtest& game, const game::Figure& figure, const ToWindow& toWindow, float off = 0) {
    for (const game::Stroke& stroke : figure) game.drag(fingerPath(stroke, toWindow, off));
}

/// The middle of the label with that text on the top screen.
inline Vec2 labelled(const Playtest& game, const std::string& text) {
    for (const Seen& node : game.tree())
        if (node.text == text && node.visible) return node.centre();
    throw std::runtime_error("there is no label " + text);
}

} // namespace playtest
