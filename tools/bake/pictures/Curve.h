#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <string>

namespace bake {

/// SVG path data for a smooth line through the points. A turn of more than `cornerDegrees` stays a corner.
std::string curveThrough(std::span<const glm::dvec2> points, bool closed, double cornerDegrees);

} // namespace bake
