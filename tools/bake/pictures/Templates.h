#pragma once

#include "tools/bake/pictures/Scope.h"
#include "tools/bake/pictures/Sheet.h"

namespace bake {

/// Writes the sheet's drawing from its source: unrolls loops, tests conditions, calls defs and fills in placeholders.
void expandTemplates(Sheet& sheet, const Scope& tables);

} // namespace bake
