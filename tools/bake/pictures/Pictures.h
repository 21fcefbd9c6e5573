#pragma once

#include "tools/bake/Recipe.h"
#include "tools/bake/pictures/Icons.h"
#include "tools/bake/pictures/Library.h"

#include <span>

namespace bake {

/// One recipe for each picture, which writes it at both densities. The icons must outlive the recipes.
std::vector<Recipe> planPictures(const Library& library, std::span<const Part> pictures, const Icons& icons);

} // namespace bake
