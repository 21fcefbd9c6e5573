#pragma once

#include "tools/bake/pictures/Words.h"

#include <pugixml.hpp>

namespace bake {

using Element = pugi::xml_node;

/// A rectangle of a drawing; y runs down.
struct Box {
    glm::dvec2 corner{};
    glm::dvec2 size{};

    glm::dvec2 centre() const { return corner + size / 2.0; }
};

/// Reads "x y width height", or "width height" for a box centred on the origin.
Box boxIn(std::string_view text);
std::string textOf(const Box& box);

inline bool is(Element element, std::string_view name) { return element.name() == name; }

void set(Element element, const char* attribute, const std::string& value);
std::string required(Element element, const char* attribute);
double numberOr(Element element, const char* attribute, double fallback);

/// Removes an attribute and returns the value that it had.
std::optional<std::string> take(Element element, const char* attribute);
double takeNumber(Element element, const char* attribute, double fallback);

/// Appends markup to the element's children and returns the last element added.
Element appendMarkup(Element parent, std::string_view markup);

/// Puts a new group in the element's place, with the element inside it.
Element wrap(Element element);

/// A snapshot, so that the children may be moved while it is walked.
std::vector<Element> childrenOf(Element element);

std::string markupOf(Element element);

} // namespace bake
