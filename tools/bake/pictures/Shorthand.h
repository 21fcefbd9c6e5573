#pragma once

#include "tools/bake/pictures/Icons.h"

namespace bake {

/// Rewrites a composed picture as standard SVG.
std::string toPlainSvg(const std::string& composed, const Icons& icons);

} // namespace bake
