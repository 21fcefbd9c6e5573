#pragma once

#include "tools/bake/pictures/Xml.h"

namespace bake {

/// Turns x, y, rotate, scale and flip into a transform, inside any that the element already has.
void resolvePlacement(Element element);

} // namespace bake
