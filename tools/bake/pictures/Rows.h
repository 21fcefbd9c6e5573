#pragma once

#include "tools/bake/pictures/Scope.h"

#include <vector>

namespace bake {

/// The attributes of a loop, in the order written: a name, and the list or range that it runs through.
using Columns = std::vector<std::pair<std::string, std::string>>;

/// One set of values for each turn of a loop. The first column (or the table given by "each" and "in") decides the
/// number of turns; shorter columns start over.
std::vector<Values> rowsOf(const Columns& columns);

} // namespace bake
