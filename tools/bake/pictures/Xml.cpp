/*
 * Small helpers for reading and changing an SVG tree through pugixml. An Element is a handle and
 * not a copy, so although it is passed by value, every change reaches the document it belongs to.
 */
#include "tools/bake/pictures/Xml.h"

#include <sstream>

namespace bake {

Box boxIn(std::string_view text) {
    const std::vector<glm::dvec2> points = pointsIn(text);
    // The last point is the size in both forms. "40 20" gives a corner at -20,-10, and "0 0 40 20"
    // one at the origin.
    if (points.empty() || points.size() > 2 || points.back().x <= 0 || points.back().y <= 0)
        throw Mistake(inQuotes(text) + " is not a box: give x, y, width and height");
    return points.size() == 2 ? Box{points[0], points[1]} : Box{-points[0] / 2.0, points[0]};
}

std::string textOf(const Box& box) { return join(box.corner, " ", box.size); }

void set(Element element, const char* attribute, const std::string& value) {
    pugi::xml_attribute existing = element.attribute(attribute);
    (existing ? existing : element.append_attribute(attribute)).set_value(value.c_str());
}

std::string required(Element element, const char* attribute) {
    // Only a missing attribute is refused; an empty one passes.
    if (!element.attribute(attribute)) throw Mistake(join("<", element.name(), "> needs ", inQuotes(attribute)));
    return element.attribute(attribute).value();
}

double numberOr(Element element, const char* attribute, double fallback) {
    return element.attribute(attribute) ? numberIn(element.attribute(attribute).value()) : fallback;
}

std::optional<std::string> take(Element element, const char* attribute) {
    const pugi::xml_attribute found = element.attribute(attribute);
    if (!found) return std::nullopt;
    // Copied first, because removing the attribute ends the life of its text.
    std::string value = found.value();
    element.remove_attribute(found);
    return value;
}

double takeNumber(Element element, const char* attribute, double fallback) {
    const auto value = take(element, attribute);
    return value ? numberIn(*value) : fallback;
}

Element appendMarkup(Element parent, std::string_view markup) {
    if (const auto result = parent.append_buffer(markup.data(), markup.size()); !result)
        throw Mistake(result.description());
    // The caller gets the last node, so markup with several elements hands back only the final
    // one.
    return parent.last_child();
}

Element wrap(Element element) {
    // The group is inserted first, while the element still marks the place among its siblings.
    Element group = element.parent().insert_child_before("g", element);
    group.append_move(element);
    return group;
}

std::vector<Element> childrenOf(Element element) {
    std::vector<Element> children;
    for (const Element child : element.children())
        if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

std::string markupOf(Element element) {
    std::ostringstream markup;
    // Raw output adds no indentation or line breaks between the elements.
    element.print(markup, "", pugi::format_raw);
    return std::move(markup).str();
}

} // namespace bake
