/*
 * Builds a path of cubic segments that passes through each given point. Every point gets a heading
 * halfway between its incoming and outgoing directions, and the handles on both sides lie along
 * it, which makes the join smooth.
 */
#include "tools/bake/pictures/Curve.h"

#include "tools/bake/pictures/Words.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace bake {

std::string curveThrough(std::span<const glm::dvec2> given, bool closed, double cornerDegrees) {
    std::vector<glm::dvec2> points;
    std::ranges::unique_copy(given, std::back_inserter(points));
    // A closed line may repeat its first point at the end. Left in, it would make a segment of no
    // length, which has no direction.
    if (closed && points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (points.empty()) throw Mistake("a <curve> has no points");

    const std::size_t count = points.size();
    const auto at = [&](std::size_t i) { return points[i % count]; };
    // The heading at a point; none at a corner or an end, which the curve leaves straight.
    const auto heading = [&](std::size_t i) {
        if (!closed && (i == 0 || i == count - 1)) return glm::dvec2(0);
        const glm::dvec2 in = glm::normalize(at(i) - at(i + count - 1)), out = glm::normalize(at(i + 1) - at(i));
        // For a limit of 60 degrees the cosine is 0.5: a turn of 30 (0.87) is smoothed, one of 90
        // (0) is not. The small margin keeps a full reversal, where in + out is zero, away from
        // normalize() even at a limit of 180.
        return glm::dot(in, out) > std::cos(glm::radians(cornerDegrees)) + 1e-9 ? glm::normalize(in + out)
                                                                                : glm::dvec2(0);
    };

    std::string path = join("M", points[0], count == 1 ? "h0" : "");
    // Four points make three segments when open and four when closed, the last one wrapping round
    // to the start.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        const double handle = glm::distance(at(i), at(i + 1)) * 0.35;
        path += join("C", at(i) + heading(i) * handle, " ", at(i + 1) - heading(i + 1) * handle, " ", at(i + 1));
    }
    return closed ? path + 'Z' : path;
}

} // namespace bake
