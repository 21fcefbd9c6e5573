#pragma once

#include "tools/bake/pictures/Definitions.h"

namespace bake {

/// Wraps an element in the filters that its silhouette, outline, shadow and blur attributes ask for.
/// Returns the outermost wrapper, or the element if it has none of them.
Element applyEffects(Element element, Definitions& definitions);

/// Turns <cutout>, <inside> or <clip> into a masked group.
void applyMask(Element element, Definitions& definitions);

} // namespace bake
