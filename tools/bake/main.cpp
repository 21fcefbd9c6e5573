#include "tools/bake/AssetFolder.h"

#include <iostream>

namespace {

using namespace bake;
namespace fs = std::filesystem;

/// The code that makes a file is one of its ingredients.
[[maybe_unused]] void add(std::vector<Recipe>& plan, std::vector<Recipe> recipes, std::string_view codeDigest) {
    for (Recipe& recipe : recipes) {
        recipe.ingredients += codeDigest;
        plan.push_back(std::move(recipe));
    }
}

void bakeAll() {
    const fs::path sources = fs::path(PROJECT_FOLDER) / "assets";
    std::vector<Recipe> plan;

    AssetFolder assets(ASSET_FOLDER);
    const std::size_t made = assets.bake(plan);
    const std::size_t removed = assets.keepOnly(plan);
    if (made + removed > 0) std::cout << "bake: " << made << " files made, " << removed << " removed\n";
}

} // namespace

int main() {
    try {
        bakeAll();
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
