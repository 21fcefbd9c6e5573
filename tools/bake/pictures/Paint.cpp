/*
 * Rewrites the short paint attributes of one element as plain SVG ones. resolvePaint() first
 * splits "line" and "dots" into stroke attributes, then turns colour names and gradients into SVG
 * values, and last derives the stroke for "fat" from the finished fill. Gradients are written as
 * markup, handed to the shared definitions and referred to by URL.
 */
#include "tools/bake/pictures/Paint.h"

#include "tools/bake/pictures/Palette.h"

namespace bake {
namespace {

/// "down(sky white)": stops are spread evenly unless they say where they are, as in "white@70".
std::string gradientMarkup(std::string_view paint) {
    const std::vector<std::string> words = split(paint, "(), \t\r\n");
    // The first word is the direction, so three words mean two colours. This also keeps the
    // division by size - 2 below from being by zero.
    if (words.size() < 3 || (words[0] != "down" && words[0] != "across" && words[0] != "radial"))
        throw Mistake(inQuotes(paint) + " is not down(), across() or radial() of two or more colours");

    const std::string_view tag = words[0] == "radial" ? "radialGradient" : "linearGradient";
    // An SVG linear gradient runs from left to right by default, so only "down" has to set its
    // end.
    std::string markup = join("<", tag, words[0] == "down" ? " x2='0' y2='1'>" : ">");
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::size_t at = words[i].find('@');
        // In "down(sky white ink)" there are four words, so the offsets are 0/2, 1/2 and 2/2.
        const double offset =
            at == std::string::npos ? (i - 1.0) / (words.size() - 2.0) : numberIn(words[i].substr(at + 1)) / 100;
        markup += join("<stop offset='", offset, "' stop-color='", colourOf(words[i].substr(0, at)), "'/>");
    }
    return join(markup, "</", tag, ">");
}

std::string paintOf(const std::string& paint, Definitions& definitions) {
    // Values that are SVG already pass through, including the "rgba(" that colourOf() writes.
    if (paint == "none" || paint == "currentColor" || paint.starts_with("url(") || paint.starts_with("rgb"))
        return paint;
    return paint.ends_with(')') ? urlOf(definitions.shared(gradientMarkup(paint))) : colourOf(paint);
}

// Climbs from the element to its ancestors, as SVG inherits a fill, and takes the nearest one.
std::string fillOf(Element element) {
    for (; element; element = element.parent())
        if (const auto fill = element.attribute("fill")) return fill.value();
    throw Mistake("\"fat\" needs a fill on its element or on a group round it");
}

} // namespace

void resolvePaint(Element element, Definitions& definitions) {
    if (const auto line = take(element, "line")) {
        const std::size_t gap = line->rfind(' ');
        // Splits at the last space, because the colour may be a gradient with spaces of its own,
        // as in "down(sky white) 4".
        if (gap == line->npos) throw Mistake("a line is a colour and a width, not " + inQuotes(*line));
        set(element, "stroke", line->substr(0, gap));
        set(element, "stroke-width", textOf(numberIn(line->substr(gap + 1))));
        if (!element.attribute("fill")) set(element, "fill", "none");
    }
    if (const auto pitch = take(element, "dots")) set(element, "stroke-dasharray", join("0.01 ", numberIn(*pitch)));

    // Comes after "line", whose stroke may still be a palette name, and before "fat", which copies
    // the resolved fill.
    for (const char* name : {"fill", "stroke", "color", "stop-color", "flood-color"})
        if (const auto paint = element.attribute(name)) set(element, name, paintOf(paint.value(), definitions));

    // A stroke lies half inside the edge, so growing by 3 takes a width of 6. It replaces a stroke
    // set above.
    if (const double fat = takeNumber(element, "fat", 0); fat > 0) {
        set(element, "stroke", fillOf(element));
        set(element, "stroke-width", textOf(2 * fat));
    }
}

} // namespace bake
