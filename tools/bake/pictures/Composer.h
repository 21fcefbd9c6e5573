#pragma once

#include "tools/bake/pictures/Library.h"

namespace bake {

/// A picture as a document of its own: its element and all that it refers to, and nothing else of its sheet.
/// Two pictures that compose to the same text look the same. The shorthand is still in it.
std::string composePicture(const Library& library, const Part& picture);

/// The same for all that is visible in a sheet.
std::string composeSheet(const Library& library, const Sheet& sheet);

} // namespace bake
