#pragma once

#include "tools/bake/Recipe.h"

#include <span>

namespace bake {

/// A recipe that copies each *.plist in and below the folder. Throws BakeError for one that the engine would refuse,
/// or that shows a picture which none of the given recipes makes.
std::vector<Recipe> planParticles(const std::filesystem::path& sourceFolder, std::span<const Recipe> pictures);

} // namespace bake
