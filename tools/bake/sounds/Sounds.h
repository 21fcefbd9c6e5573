#pragma once

#include "tools/bake/Recipe.h"

namespace bake {

/// A recipe for every sound and font that the *.sounds and *.fonts files in and below the folder define.
/// Throws BakeError for a bad source or a missing package. README.md describes the sources.
std::vector<Recipe> planSounds(const std::filesystem::path& sourceFolder);

} // namespace bake
