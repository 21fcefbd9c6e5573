/*
 * Loads an SVG source, indexes its defs by name, and works out which box of an element is cut out
 * and how large its file becomes. The text is kept beside the parsed tree because messages find
 * their line by counting the breaks before a node's offset. A Part may fall back on the viewBox of
 * the drawing, which is there only after the templates are expanded.
 */
#include "tools/bake/pictures/Sheet.h"

#include "tools/bake/Files.h"
#include "tools/bake/Recipe.h"

#include <glm/common.hpp>

#include <algorithm>

namespace bake {
namespace {

constexpr double LargestSide = 4096;

std::string lineAt(std::string_view text, std::size_t offset) {
    return join("line ", 1 + std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace

// Members are initialised in the order of their declaration, so file is set before readFile uses
// it. As visible holds the sheet's own address, a sheet has to stay where it was built.
Sheet::Sheet(std::filesystem::path path) : file(std::move(path)), text(readFile(file)), visible{this} {
    // Line breaks in attributes are kept: they end the rows of a table.
    const auto result = source.load_string(text.c_str(), pugi::parse_default & ~pugi::parse_wconv_attribute);
    if (!result) throw BakeError(file, join(lineAt(text, result.offset), ": ", result.description()));
    if (!is(source.document_element(), "svg") || childrenOf(source).size() != 1)
        throw BakeError(file, "must hold exactly one <svg>");

    for (const pugi::xpath_node& found : source.select_nodes("//def")) {
        const std::string name = found.node().attribute("name").value();
        if (name.empty() || !defs.emplace(name, found.node()).second)
            throw BakeError(file, placeOf(found.node()) + ": a <def> needs a name of its own");
    }
}

std::string Sheet::placeOf(Element element) const { return lineAt(text, element.offset_debug()); }

Box Part::box() const {
    if (const auto own = element.attribute("data-box")) return boxIn(own.value());
    if (const auto whole = sheet->drawing.document_element().attribute("viewBox")) return boxIn(whole.value());
    throw Mistake(inQuotes(name()) + " needs a data-box, or its sheet a viewBox");
}

glm::dvec2 Part::size() const {
    glm::dvec2 size = box().size;
    const std::vector<double> wanted = numbersIn(element.attribute("data-size").value());
    // A single number is a width and keeps the proportions: a box of 200 by 100 with "50" gives 50
    // by 25.
    if (wanted.size() == 1) size *= wanted[0] / size.x;
    if (wanted.size() == 2) size = {wanted[0], wanted[1]};
    size = glm::round(size);
    if (wanted.size() > 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide)
        throw Mistake(join(inQuotes(name()), " needs a width and a height from 1 to ", LargestSide));
    return size;
}

} // namespace bake
