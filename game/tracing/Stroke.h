#pragma once

#include "game/app/Basics.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <optional>
#include <vector>

// The centre lines of what is traced. The baker draws its figures from these, so this is all inline.

namespace game {

/// The pen's way from touching the paper to leaving it, in steps short enough to look round.
using Stroke = std::vector<Vec2>;

/// Strokes in writing order.
using Figure = std::vector<Stroke>;

/// A point that the pen passes. The line bends between two knots that both have a heading, and is straight otherwise.
struct Knot {
    float x;
    float y;
    std::optional<float> heading;

    Vec2 at() const { return {x, y}; }
};

// Headings are degrees, anticlockwise.
inline constexpr float East = 0, North = 90, West = 180, South = -90;

inline Vec2 towards(float heading) { return {std::cos(glm::radians(heading)), std::sin(glm::radians(heading))}; }

/// Adds a Bézier curve whose handles make a quarter turn a true quarter of an ellipse.
inline void addBend(Stroke& stroke, const Knot& from, const Knot& to) {
    constexpr int Steps = 24;
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 out = towards(*from.heading), in = towards(*to.heading), chord = to.at() - from.at();

    // Where the two tangents meet ahead the handles reach towards that point; an S-bend has none.
    Vec2 handles(glm::length(chord) / 3);
    if (const float turn = cross(out, in); std::abs(turn) > 0.01f) {
        const Vec2 toMeeting = Vec2(cross(chord, in), cross(out, chord)) / turn;
        const float halfTurnCosine = glm::length(out + in) / 2;
        if (toMeeting.x > 0 && toMeeting.y > 0) handles = toMeeting * (4 * halfTurnCosine / (3 + 3 * halfTurnCosine));
    }

    const Vec2 first = from.at() + out * handles.x, second = to.at() - in * handles.y;
    for (int step = 1; step <= Steps; ++step) {
        const float t = static_cast<float>(step) / Steps, u = 1 - t;
        stroke.push_back(u * u * u * from.at() + 3 * u * t * (u * first + t * second) + t * t * t * to.at());
    }
}

/// The stroke through the knots. Two knots on one spot make a sharp turn between bends.
inline Stroke pen(const std::vector<Knot>& knots) {
    Stroke stroke{knots.front().at()};
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (knots[i].at() == stroke.back()) continue;
        if (knots[i - 1].heading && knots[i].heading)
            addBend(stroke, knots[i - 1], knots[i]);
        else
            stroke.push_back(knots[i].at());
    }
    return stroke;
}

/// Part of an ellipse, anticlockwise when `toDegrees` is the greater angle.
inline Stroke arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees) {
    constexpr int Steps = 96;
    Stroke stroke;
    for (int step = 0; step <= Steps; ++step)
        stroke.push_back(centre + radii * towards(std::lerp(fromDegrees, toDegrees, static_cast<float>(step) / Steps)));
    return stroke;
}

inline float lengthOf(const Stroke& stroke) {
    float length = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1], stroke[i]);
    return length;
}

/// Where the pen is after that distance; beyond the stroke's end it stays there.
inline Vec2 pointAlong(const Stroke& stroke, float distance) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const float step = glm::distance(stroke[i - 1], stroke[i]);
        if (distance < step) return glm::mix(stroke[i - 1], stroke[i], distance / step);
        distance -= step;
    }
    return stroke.back();
}

/// The stroke's start, and the ends of that many equally long legs along it.
inline std::vector<Vec2> spreadAlong(const Stroke& stroke, int legs) {
    const float leg = lengthOf(stroke) / static_cast<float>(legs);
    std::vector<Vec2> points;
    for (int i = 0; i <= legs; ++i) points.push_back(pointAlong(stroke, leg * static_cast<float>(i)));
    return points;
}

} // namespace game
