#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in a sheet, thrown by code that does not know which sheet it is working for.
using Mistake = std::runtime_error;

inline constexpr std::string_view Blanks = " \t\r\n";

/// The trimmed, non-empty stretches between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = Blanks);

/// Items are separated by blanks or, where they hold blanks themselves, by bars.
std::vector<std::string> listIn(std::string_view text);

std::optional<double> asNumber(std::string_view text);
double numberIn(std::string_view text);
std::vector<double> numbersIn(std::string_view text);
std::vector<glm::dvec2> pointsIn(std::string_view text);

std::string inQuotes(std::string_view text);

std::string textOf(double number);
std::string textOf(glm::dvec2 point);
inline std::string textOf(std::string_view text) { return std::string(text); }

/// Texts, numbers and points, written one after the other.
template <typename... Parts>
std::string join(const Parts&... parts) {
    std::string text;
    ((text += textOf(parts)), ...);
    return text;
}

} // namespace bake
