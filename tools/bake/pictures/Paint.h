#pragma once

#include "tools/bake/pictures/Definitions.h"

namespace bake {

/// Turns line, dots and fat into stroke attributes, and colour names and gradients into SVG's own.
/// The element's ancestors must have been resolved.
void resolvePaint(Element element, Definitions& definitions);

} // namespace bake
