#pragma once

#include "tools/bake/pictures/Xml.h"

#include <filesystem>

namespace bake {

inline const std::filesystem::path LetteringFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

/// A line of text as shapes. It starts at the origin, on its baseline.
struct Lettering {
    std::string outline; ///< SVG path data.
    Box ink;
    double capitalHeight;
};

/// Reads the one font file directly, so that no other font can ever stand in for it or for one of its letters.
Lettering letter(const std::string& text, double size);

} // namespace bake
