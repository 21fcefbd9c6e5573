#pragma once

#include "tools/bake/pictures/Scope.h"
#include "tools/bake/pictures/Words.h"

#include <functional>

namespace bake {

/// What the game's own tables hand to the sheets, which read each value as {name}.
inline Values& publishedTables() {
    static Values values;
    return values;
}

/// A constant of this type in any file of this folder publishes values before the bake begins.
struct Publish {
    explicit Publish(void (*addTo)(Values& values)) { addTo(publishedTables()); }
};

/// "x,y x,y ...": for a cut's slots, a curve's or polygon's points, or a loop over each="x y".
template <typename Points, typename Projection = std::identity>
std::string pointList(const Points& points, Projection pointOf = {}) {
    std::string list;
    for (const auto& item : points) list += join(glm::dvec2(std::invoke(pointOf, item)), " ");
    return list;
}

/// One row of a table for <for each="..." in="{name}">. Cells are texts, numbers or points, and none is empty.
template <typename... Cells>
std::string row(const Cells&... cells) {
    return (join(cells, "|") + ...) + "\n";
}

} // namespace bake
