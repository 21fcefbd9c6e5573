#pragma once

#include "game/tracing/Stroke.h"
#include "tools/playtest/Playtest.h"

#include <array>
#include <functional>

namespace playtest {

/// From the units that a figure is drawn in to the window.
using ToWindow = std::function<Vec2(Vec2)>;

/// For a figure whose picture, `width` units wide, fills that box and has `centre` in its middle.
inline ToWindow within(const Rect& box, float width, Vec2 centre) {
    return [=](Vec2 point) { return box.centre() + (point - centre) * box.size.x / width; };
}

/// How a finger misses the dots, in the figure's units.
struct Miss {
    const char* name = "on the dots";
    float toTheLeft = 0; ///< Of the way that it is going.
    Vec2 shift{};
};

inline constexpr std::array<Miss, 6> WellOffTheDots{{
    {.name = "left of the way", .toTheLeft = 20},
    {.name = "right of the way", .toTheLeft = -20},
    {.name = "too high", .shift = {0, 20}},
    {.name = "too low", .shift = {0, -20}},
    {.name = "too far left", .shift = {-20, 0}},
    {.name = "too far right", .shift = {20, 0}},
}};

/// The points that a finger passes when it follows a stroke.
inline std::vector<Vec2> fingerPath(const game::Stroke& stroke, const ToWindow& toWindow, const Miss& off = {}) {
    const std::vector<Vec2> dots = game::spreadAlong(stroke, static_cast<int>(game::lengthOf(stroke) / 7));
    std::vector<Vec2> path;
    for (std::size_t i = 1; i < dots.size(); ++i) {
        const Vec2 way = glm::normalize(dots[i] - dots[i - 1]), aside = off.toTheLeft * Vec2(-way.y, way.x) + off.shift;
        if (i == 1) path.push_back(toWindow(dots[0] + aside));
        path.push_back(toWindow(dots[i] + aside));
    }
    return path;
}

/// Follows each stroke, lifting the finger after it.
inline void trace(Playtest& game, const game::Figure& figure, const ToWindow& toWindow, const Miss& off = {}) {
    for (const game::Stroke& stroke : figure) game.drag(fingerPath(stroke, toWindow, off));
}

/// The middle of the label with that text on the top screen.
inline Vec2 labelled(const Playtest& game, const std::string& text) {
    for (const Seen& node : game.tree())
        if (node.text == text && node.visible) return node.centre();
    throw std::runtime_error("there is no label " + text);
}

} // namespace playtest
