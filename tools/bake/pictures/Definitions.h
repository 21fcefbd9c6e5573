#pragma once

#include "tools/bake/pictures/Xml.h"

#include <map>

namespace bake {

/// The gradients, filters, masks and icons that the shorthand of one picture turns into.
class Definitions {
public:
    explicit Definitions(Element defs) : defs(defs) {}

    /// Adds one element, unless the same has been added before, and returns it.
    Element shared(const std::string& markup) {
        Element& element = known[markup];
        if (!element) element = fresh(markup);
        return element;
    }

    /// Adds one element that the caller goes on to fill.
    Element fresh(const std::string& markup) {
        const Element element = appendMarkup(defs, markup);
        set(element, "id", join("def", count++));
        return element;
    }

private:
    Element defs;
    std::map<std::string, Element> known;
    int count = 0;
};

inline std::string hrefOf(Element element) { return join("#", element.attribute("id").value()); }
inline std::string urlOf(Element element) { return join("url(", hrefOf(element), ")"); }

} // namespace bake
