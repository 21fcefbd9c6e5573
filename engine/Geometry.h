#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

/// A point or a size. The origin is at the bottom left and y points up.
using Vec2 = glm::vec2;

/// Maps one node's space to another's.
using Transform = glm::mat3;

inline Vec2 mapPoint(const Transform& transform, Vec2 point) { return Vec2(transform * glm::vec3(point, 1)); }

/// A scale factor, the same on both axes or one for each. A negative factor mirrors.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(float both) : x(both), y(both) {}
    constexpr Scale(float across, float up) : x(across), y(up) {}
    constexpr Scale(Vec2 factors) : x(factors.x), y(factors.y) {}
    constexpr Vec2 factors() const { return {x, y}; }
    bool operator==(const Scale&) const = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Rect {
    Vec2 origin{}; ///< The lower left corner.
    Vec2 size{};

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.x; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.y; }
    constexpr Vec2 centre() const { return {origin.x + size.x / 2, origin.y + size.y / 2}; }

    constexpr bool contains(Vec2 point) const { return meets({point, {0, 0}}); }
    constexpr bool meets(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
};

/// The box round `rect` after it has been moved, scaled and turned.
Rect mapRect(const Transform& transform, const Rect& rect);

/// What the two have in common; of size zero when that is nothing.
Rect overlap(const Rect& a, const Rect& b);

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

} // namespace engine
