/*
 * Computes the boxes of transformed and of overlapping rectangles.
 */
#include "engine/Geometry.h"

#include <glm/common.hpp>

#include <initializer_list>

namespace engine {

Rect mapRect(const Transform& transform, const Rect& rect) {
    Vec2 low = mapPoint(transform, rect.origin);
    Vec2 high = low;
    // A turn can make any corner the outermost. A 2 by 1 box at the origin, turned 90 degrees
    // anticlockwise, gets origin (-1, 0) and size (1, 2).
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point = mapPoint(transform, rect.origin + corner * rect.size);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.origin, b.origin);
    const Vec2 high = glm::min(a.origin + a.size, b.origin + b.size);
    // Spans 0 to 2 and 5 to 6 would give 2 - 5 = -3, which becomes 0.
    return {low, glm::max(high - low, Vec2(0))};
}

} // namespace engine
