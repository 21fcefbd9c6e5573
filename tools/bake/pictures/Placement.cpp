/*
 * Folds the short placement attributes of an element into its SVG transform. resolvePlacement()
 * appends a move, a turn and a scale, in that order, after a transform that is already there. SVG
 * applies the last one first, so the element is scaled, then turned, then moved, and the pivot is
 * in the element's own coordinates.
 */
#include "tools/bake/pictures/Placement.h"

#include <algorithm>

namespace bake {
namespace {

// A rect is left out because x and y are its own geometry; it can still turn and grow.
bool isMovedByXY(Element element) {
    static const std::vector<std::string> names =
        split("g use path polygon polyline line circle ellipse text icon picture curve cutout inside clip");
    return std::ranges::count(names, element.name()) > 0;
}

/// What an element turns and grows about.
glm::dvec2 pivotOf(Element element) {
    const auto pair = [&](const char* x, const char* y) {
        return glm::dvec2(numberOr(element, x, 0), numberOr(element, y, 0));
    };
    // Elements without cx and cy turn about their own origin, which x and y have moved.
    return is(element, "rect") ? pair("x", "y") + pair("width", "height") / 2.0 : pair("cx", "cy");
}

glm::dvec2 takeScale(Element element) {
    const std::vector<double> factors = numbersIn(take(element, "scale").value_or("1"));
    if (factors.empty() || factors.size() > 2) throw Mistake("a scale is one or two numbers");
    const std::string flip = take(element, "flip").value_or("no");
    if (flip != "x" && flip != "y" && flip != "no") throw Mistake("a flip is x, y or no, not " + inQuotes(flip));
    // A single factor is both front and back, so it serves both axes: "2" with flip "x" gives (-2,
    // 2).
    return {factors.front() * (flip == "x" ? -1 : 1), factors.back() * (flip == "y" ? -1 : 1)};
}

} // namespace

void resolvePlacement(Element element) {
    if (!isMovedByXY(element) && !is(element, "rect")) return;

    std::string transform = element.attribute("transform").value();
    if (isMovedByXY(element) && (element.attribute("x") || element.attribute("y")))
        transform += join(" translate(", takeNumber(element, "x", 0), " ", takeNumber(element, "y", 0), ")");

    if (const auto rotate = take(element, "rotate")) {
        const std::vector<double> turn = numbersIn(*rotate);
        if (turn.size() != 1 && turn.size() != 3)
            throw Mistake("rotate takes degrees, then perhaps the pivot's x and y");
        transform +=
            join(" rotate(", turn[0], " ", turn.size() == 3 ? glm::dvec2(turn[1], turn[2]) : pivotOf(element), ")");
    }
    // The translation holds the pivot still: with the pivot at x = 10 and a scale of 2 it is -10,
    // so 10 stays at 10 and 12 goes to 14.
    if (const glm::dvec2 scale = takeScale(element); scale != glm::dvec2(1))
        transform += join(" translate(", pivotOf(element) * (1.0 - scale), ") scale(", scale, ")");

    // Drops the leading space that is there when the element had no transform before.
    if (!transform.empty()) set(element, "transform", transform.substr(transform.starts_with(' ')));
}

} // namespace bake
