#pragma once

#include "tools/bake/pictures/Sheet.h"

namespace bake {

/// Turns a <cut> into the outlines of its pieces, and returns a new, undrawn group that holds a picture of each.
Element expandCut(Element cut, const Part& whole);

} // namespace bake
