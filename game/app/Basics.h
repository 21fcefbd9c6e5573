#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

using namespace engine;

/// Every layout is written for a window of this size.
inline constexpr Vec2 DesignSize{1136, 640};

/// The pattern with its "%d" filled in: `numbered("Trace_%d.png", 7)`. Each further number fills the next.
inline std::string numbered(std::string_view pattern, int number) {
    return std::string(pattern).replace(pattern.find("%d"), 2, std::to_string(number));
}

std::string numbered(std::string_view pattern, int number, auto... more) {
    return numbered(numbered(pattern, number), more...);
}

/// The pattern filled with each number from `first` to `last`.
inline std::vector<std::string> numberedRange(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(numbered(pattern, number));
    return names;
}

} // namespace game
