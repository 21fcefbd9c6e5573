#include "game/tracing/LetterFigures.h"
#include "game/tracing/NumberItems.h"
#include "game/tracing/ShapeItems.h"
#include "tools/bake/tables/Tables.h"

#include <algorithm>

namespace bake {
namespace {

using game::Figure;
using game::Stroke;
using game::Vec2;

constexpr float DotPitch = 26;

/// The stroke, cut at its corners.
Figure runsOf(const Stroke& stroke) {
    Figure runs{{stroke[0], stroke[1]}};
    for (std::size_t i = 2; i < stroke.size(); ++i) {
        const Vec2 corner = stroke[i - 1];
        const bool sharp = glm::dot(glm::normalize(corner - stroke[i - 2]), glm::normalize(stroke[i] - corner)) < 0.9f;
        if (sharp) runs.push_back({corner});
        runs.back().push_back(stroke[i]);
    }
    return runs;
}

/// Rows of x, y, heading and kind: even dots that fall on every corner and end, but not twice where strokes meet.
/// Now and then an arrow stands in for a dot, and the first is the start.
std::string dotsOf(const Figure& figure) {
    std::string rows;
    std::vector<Vec2> placed;
    const auto crowded = [&](Vec2 point) {
        return std::ranges::any_of(placed, [&](Vec2 dot) { return glm::distance(dot, point) < 0.66f * DotPitch; });
    };
    for (const Stroke& stroke : figure) {
        for (const Stroke& run : runsOf(stroke)) {
            const int legs = std::max(1, static_cast<int>(std::lround(game::lengthOf(run) / DotPitch)));
            const std::vector<Vec2> dots = game::spreadAlong(run, legs);
            for (int i = 0; i <= legs; ++i) {
                if (crowded(dots[i])) continue;
                const Vec2 way = dots[std::min(i + 1, legs)] - dots[std::max(i - 1, 0)];
                const char* kind = placed.empty() ? "start" : i % 6 == 3 && i < legs - 1 ? "arrow" : "dot";
                rows += row(dots[i].x, dots[i].y, glm::degrees(std::atan2(way.y, way.x)), kind);
                placed.push_back(dots[i]);
            }
        }
    }
    return rows;
}

/// Publishes the figure's path data, its dots and the heights that it spans: y down, from the centre of its picture.
void publish(Values& values, const std::string& name, Figure figure, Vec2 centre) {
    std::string path;
    float top = 0, bottom = 0;
    for (Stroke& stroke : figure) {
        for (Vec2& point : stroke) {
            point = (point - centre) * Vec2(1, -1);
            top = std::min(top, point.y);
            bottom = std::max(bottom, point.y);
        }
        path += "M" + pointList(stroke);
    }
    values[name + "Path"] = path;
    values[name + "Dots"] = dotsOf(figure);
    values[name + "Lines"] = join(top, " ", bottom);
}

const Publish TracingFigures([](Values& values) {
    for (int n = 1; n <= game::LetterCount; ++n) publish(values, join("letter", n), game::letterFigure(n), {351, 246});
    for (int n = 1; n <= game::LastNumberItem; ++n)
        publish(values, join("number", n), game::numberItem(n).writing.figure, {568, 320});
    for (int n = 1; n <= game::ShapeCount; ++n)
        publish(values, join("shape", n), {game::shapeItem(n).outline}, {568, 320});
    for (int n = 1; n <= 10; ++n) publish(values, join("digit", n), game::digitFigure(n % 10), game::DigitCentre);
});

} // namespace
} // namespace bake
