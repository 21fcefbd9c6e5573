/*
 * Turns shorthand attributes and mask elements into SVG filters and masks. Each effect is a string
 * of filter steps, which filtered() puts into a shared definition and applies to a new group round
 * the element. The masks use the same silhouette filter, to make a stencil that depends on the
 * shape of its content and not on its colours.
 */
#include "tools/bake/pictures/Effects.h"

#include "tools/bake/pictures/Palette.h"

#include <algorithm>
#include <array>
#include <span>

namespace bake {
namespace {

/// Regions relative to an element's own bounds would cut off its strokes.
constexpr auto Everywhere = "x='-5000' y='-5000' width='10000' height='10000'";

// Fills the shape with a single colour. `shape` names an earlier filter result or one of the
// built-in inputs.
std::string flooded(std::string_view colour, std::string_view shape) {
    return join("<feFlood flood-color='", colourOf(colour), "'/><feComposite operator='in' in2='", shape, "'/>");
}

// Needs an earlier step with the result "shape". The last composite names no second input, so it
// takes the flooded shape before it and lays the source on top.
std::string behindSource(std::string_view colour) {
    return flooded(colour, "shape") + "<feComposite in='SourceGraphic'/>";
}

std::string silhouette(const std::string& colour) { return flooded(colour, "SourceAlpha"); }

/// A blurred edge, cut off hard where it has faded to a tenth, lies evenly round the figure.
std::string outline(const std::string& value) {
    const std::vector<std::string> words = split(value);
    if (words.size() != 2) throw Mistake("an outline is a colour and a width, not " + inQuotes(value));
    // At 1.28 deviations outside a straight edge the blur has fallen to about 0.1, and the line is
    // set to give 0.5 there. Width 4 has spread 3.125, slope 25 and intercept -2: alpha 0.08
    // becomes 0, 0.1 becomes 0.5 and 0.12 becomes 1. The slope grows with the spread to keep wide
    // outlines as crisp as narrow ones.
    const double spread = numberIn(words[1]) / 1.28, slope = std::max(8 * spread, 6.0);
    return join("<feGaussianBlur in='SourceAlpha' stdDeviation='", spread, "'/><feComponentTransfer result='shape'>",
                "<feFuncA type='linear' slope='", slope, "' intercept='", 0.5 - 0.1 * slope,
                "'/></feComponentTransfer>", behindSource(words[0]));
}

std::string shadow(const std::string& value) {
    // Words replace the defaults from the left: "2" alone means dx 2, dy 4, no blur and ink/25.
    std::array<std::string, 4> words{"0", "4", "0", "ink/25"};
    const std::vector<std::string> given = split(value);
    if (given.size() > words.size()) throw Mistake("a shadow is dx, dy, blur and colour, not " + inQuotes(value));
    std::ranges::copy(given, words.begin());
    return join("<feGaussianBlur in='SourceAlpha' stdDeviation='", numberIn(words[2]),
                "'/><feOffset result='shape' dx='", numberIn(words[0]), "' dy='", numberIn(words[1]), "'/>",
                behindSource(words[3]));
}

std::string blur(const std::string& value) { return join("<feGaussianBlur stdDeviation='", numberIn(value), "'/>"); }

Element filtered(Element element, const std::string& steps, Definitions& definitions) {
    // Equal steps give equal markup, so any number of elements with the same shadow share one
    // filter.
    const Element filter =
        definitions.shared(join("<filter filterUnits='userSpaceOnUse' color-interpolation-filters='sRGB' ", Everywhere,
                                ">", steps, "</filter>"));
    const Element group = wrap(element);
    set(group, "filter", urlOf(filter));
    return group;
}

} // namespace

Element applyEffects(Element element, Definitions& definitions) {
    using Effect = std::pair<const char*, std::string (*)(const std::string&)>;
    Element outermost = element;
    // The order here counts, not that of the attributes. Each effect wraps the one before, so a
    // shadow is cast by the outlined figure and a blur softens all of it.
    for (const auto& [name, steps] :
         {Effect{"silhouette", silhouette}, {"outline", outline}, {"shadow", shadow}, {"blur", blur}})
        if (const auto value = take(element, name)) outermost = filtered(outermost, steps(*value), definitions);
    return outermost;
}

void applyMask(Element element, Definitions& definitions) {
    // Listed before the mask and the group are appended, so that these are not taken for content.
    const std::vector<Element> children = childrenOf(element);
    if (children.empty()) throw Mistake(join("a <", element.name(), "> is empty"));

    // The mask stays in place, so that its shapes inherit the paint round them.
    Element mask = element.append_move(definitions.fresh(join("<mask maskUnits='userSpaceOnUse' ", Everywhere, "/>")));
    Element masked = element.append_child("g");
    set(masked, "mask", urlOf(mask));

    const bool cutsHoles = is(element, "cutout");
    // White in a mask shows and black hides. The rectangle lets everything through at first, and
    // its paint is spelled out because it would otherwise inherit that of the surroundings.
    if (cutsHoles) appendMarkup(mask, join("<rect fill='white' stroke='none' fill-opacity='1' ", Everywhere, "/>"));
    Element stencil = mask.append_child("g");
    // The filter goes round the stencil, so what is moved into the stencil below is still
    // filtered.
    filtered(stencil, silhouette(cutsHoles ? "black" : "white"), definitions);

    // A cutout takes its first child and removes the shapes of the rest. The other two show the
    // rest within the first, which <clip> uses up as the stencil while <inside> also leaves it
    // visible underneath.
    for (const Element other : std::span(children).subspan(1)) (cutsHoles ? stencil : masked).append_move(other);
    if (cutsHoles)
        masked.append_move(children[0]);
    else if (is(element, "clip"))
        stencil.append_move(children[0]);
    else
        stencil.append_copy(children[0]);
    // Renamed last, as the tests above go by the old name.
    element.set_name("g");
}

} // namespace bake
