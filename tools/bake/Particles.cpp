/*
 * Plans the copying of particle definitions. Each file is parsed by the engine's own reader while
 * the plan is made, and the pictures it names are looked up among the outputs of the recipes
 * passed in, so a refused file or an unmade picture stops the bake before its recipe exists.
 */
#include "tools/bake/Particles.h"

#include "engine/scene/ParticleDefinition.h"
#include "engine/storage/Assets.h"
#include "tools/bake/Files.h"

#include <algorithm>

namespace bake {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> picturesOf(const fs::path& file) {
    try {
        return engine::ParticleDefinition::read(file).pictures;
    } catch (const engine::FileError& error) {
        throw BakeError(file, error.what());
    }
}

bool isMade(const std::string& output, std::span<const Recipe> recipes) {
    return std::ranges::any_of(recipes,
                               [&](const Recipe& recipe) { return std::ranges::count(recipe.outputs, output); });
}

} // namespace

std::vector<Recipe> planParticles(const fs::path& sourceFolder, std::span<const Recipe> pictures) {
    std::vector<Recipe> recipes;
    for (const fs::path& file : filesBelow(sourceFolder, ".plist")) {
        for (const std::string& picture : picturesOf(file))
            if (!isMade("1x/" + picture, pictures)) throw BakeError(file, "no sheet makes " + picture);

        const std::string name = file.filename(), content = readFile(file);
        // The output is the bare file name, so a definition in a subfolder lands at the top of the
        // asset folder. The lambda copies name and content, as both locals are gone by the time
        // the recipe runs.
        recipes.push_back(
            {file, {name}, content, [=](const fs::path& scratch) { writeFile(scratch / name, content); }});
    }
    return recipes;
}

} // namespace bake
