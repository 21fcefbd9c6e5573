/*
 * Splits text into items and converts between text, numbers and points. The readers build on each
 * other, from asNumber, which reports failure by an empty result, up to pointsIn, which throws a
 * Mistake. Empty text gives an empty list and no error, so callers that need a value have to check
 * for it.
 */
#include "tools/bake/pictures/Words.h"

#include <charconv>
#include <cmath>

namespace bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view item = text.substr(start, end - start);
        if (const std::size_t first = item.find_first_not_of(Blanks); first != item.npos)
            items.emplace_back(item.substr(first, item.find_last_not_of(Blanks) + 1 - first));
        start = end + 1;
    }
    return items;
}

std::vector<std::string> listIn(std::string_view text) {
    // With a bar in the text, line breaks separate as well but spaces do not: "red|dark blue"
    // holds two items.
    return split(text, text.find('|') == text.npos ? Blanks : "|\n");
}

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number, so "12px", " 5" and "+5" are all refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double numberIn(std::string_view text) {
    if (const auto number = asNumber(text)) return *number;
    throw Mistake(inQuotes(text) + " is not a number");
}

std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& item : split(text, ", \t\r\n")) numbers.push_back(numberIn(item));
    return numbers;
}

std::vector<glm::dvec2> pointsIn(std::string_view text) {
    const std::vector<double> numbers = numbersIn(text);
    if (numbers.size() % 2 != 0) throw Mistake(inQuotes(text) + " is not a list of points");
    std::vector<glm::dvec2> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

std::string inQuotes(std::string_view text) { return join("\"", text, "\""); }

std::string textOf(double number) {
    constexpr double Precision = 1e4;
    // Four decimals are kept: 1/3 becomes 0.3333, and 0.1 + 0.2 is written as 0.3.
    const double rounded = std::round(number * Precision) / Precision + 0.0; // The sum turns -0 into 0.
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::general, 12).ptr};
}

std::string textOf(glm::dvec2 point) { return join(point.x, ",", point.y); }

} // namespace bake
