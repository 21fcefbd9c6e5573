#pragma once

#include <string>
#include <string_view>

namespace bake {

/// The SVG colour for a name of the palette or a #hex, with any shades ("coral-dark") and opacity ("ink/20").
std::string colourOf(std::string_view name);

} // namespace bake
