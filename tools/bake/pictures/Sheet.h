#pragma once

#include "tools/bake/pictures/Xml.h"

#include <filesystem>
#include <map>

namespace bake {

/// One SVG source.
struct Sheet {
    /// Reads the file and notes its <def>s. The drawing stays empty until the templates are expanded.
    explicit Sheet(std::filesystem::path file);

    /// "line 12", for an element of the source.
    std::string placeOf(Element element) const;

    std::filesystem::path file;
    std::string text;
    pugi::xml_document source;
    pugi::xml_document drawing;                       ///< The source with its templates expanded.
    std::map<std::string, Element, std::less<>> defs; ///< In the source, by name.
    std::map<std::string, Element, std::less<>> ids;  ///< In the drawing.
    std::vector<const Sheet*> visible;                ///< Whose defs and ids it may use: itself, then shared sheets.
};

/// An element of a sheet.
struct Part {
    const Sheet* sheet = nullptr;
    Element element;

    std::string name() const { return element.attribute("data-file").value(); }

    /// What is cut out, in the coordinates of the element's parent.
    Box box() const;

    /// Of the picture's file, in whole design units.
    glm::dvec2 size() const;
};

} // namespace bake
