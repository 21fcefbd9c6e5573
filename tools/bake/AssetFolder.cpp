/*
 * Rebuilds only those files whose ingredients have changed, by comparing digests with a manifest
 * kept beside them. A bake checks all outputs, digests the ingredients in parallel, marks stale
 * outputs as unfinished on disk, and then runs their recipes in parallel. Each recipe writes into
 * its own scratch folder, and its files move into place only once all of them exist. The map of
 * digests is shared by the workers, so they change it under a lock.
 */
#include "tools/bake/AssetFolder.h"

#include "tools/bake/Files.h"
#include "tools/bake/Parallel.h"

#include <fstream>
#include <set>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr auto ManifestName = ".manifest";
constexpr auto ScratchName = ".scratch";
// Stands in place of a digest and equals none, so such an output is stale at the next bake. It is
// not empty, because the manifest is read by words.
constexpr auto Unfinished = "-";

// Runs before any work. Two recipes with one output would race for the file, and each would
// overwrite the other's digest.
void checkOutputs(std::span<const Recipe> recipes) {
    std::map<std::string_view, const Recipe*> makers;
    for (const Recipe& recipe : recipes) {
        for (const std::string& output : recipe.outputs) {
            if (output.starts_with('/') || output.find("../") != std::string::npos)
                throw BakeError(recipe.source, '"' + output + "\" lies outside the asset folder");
            if (const auto [first, isNew] = makers.emplace(output, &recipe); !isNew)
                throw BakeError(recipe.source,
                                '"' + output + "\" is made twice, also by " + first->second->source.string());
        }
    }
}

} // namespace

AssetFolder::AssetFolder(fs::path path) : folder(std::move(path)) {
    std::ifstream manifest(folder / ManifestName);
    // The digest ends at the first space and the rest of the line is the output, so names may
    // contain spaces. Without a manifest the map stays empty and every output counts as stale.
    for (std::string digest, output; manifest >> digest && std::getline(manifest >> std::ws, output);)
        digests[output] = digest;
}

std::size_t AssetFolder::bake(std::span<const Recipe> recipes) {
    checkOutputs(recipes);

    std::vector<std::string> wanted(recipes.size());
    // Each worker writes only its own element, so this needs no lock.
    inParallel(recipes.size(), [&](std::size_t i) { wanted[i] = digestOf(recipes[i].ingredients); });

    std::vector<std::size_t> stale;
    std::size_t made = 0;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        if (isFresh(recipes[i], wanted[i])) continue;
        stale.push_back(i);
        made += recipes[i].outputs.size();
        // One stale output makes the whole recipe stale, so all its outputs are marked and
        // counted.
        for (const std::string& output : recipes[i].outputs) digests[output] = Unfinished;
    }
    if (stale.empty()) return 0;

    // Saved first, so that a bake that is killed leaves no new file under an old digest.
    saveManifest();
    try {
        inParallel(stale.size(), [&](std::size_t i) { make(recipes[stale[i]], wanted[stale[i]]); });
    } catch (...) {
        // Keeps the digests of recipes that did finish, so the next bake need not repeat them.
        saveManifest();
        throw;
    }
    saveManifest();
    return made;
}

// Deletes only files that the manifest lists; others in the folder are left alone. A listed file
// that is already gone still counts as removed.
std::size_t AssetFolder::keepOnly(std::span<const Recipe> recipes) {
    std::set<std::string_view> wanted;
    for (const Recipe& recipe : recipes) wanted.insert(recipe.outputs.begin(), recipe.outputs.end());

    const std::size_t removed = std::erase_if(digests, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        fs::remove(folder / entry.first);
        return true;
    });
    if (removed > 0) saveManifest();
    // Also clears what a killed bake left behind.
    fs::remove_all(folder / ScratchName);
    return removed;
}

// A recipe without outputs counts as fresh, so it does not run.
bool AssetFolder::isFresh(const Recipe& recipe, const std::string& digest) const {
    return std::ranges::all_of(recipe.outputs, [&](const std::string& output) {
        const auto known = digests.find(output);
        return known != digests.end() && known->second == digest && fs::exists(folder / output);
    });
}

void AssetFolder::make(const Recipe& recipe, const std::string& digest) {
    // Lies inside the asset folder, so that the renames below need not cross file systems.
    const ScratchFolder scratch(folder / ScratchName);
    for (const std::string& output : recipe.outputs) fs::create_directories((scratch.path() / output).parent_path());

    try {
        recipe.make(scratch.path());
    } catch (const BakeError&) {
        throw;
    } catch (const std::exception& error) {
        throw BakeError(recipe.source, error.what());
    }
    // Checks all outputs before the first move, so a recipe that forgot one replaces nothing.
    for (const std::string& output : recipe.outputs)
        if (!fs::exists(scratch.path() / output)) throw BakeError(recipe.source, '"' + output + "\" was not written");

    const std::scoped_lock lock(digestsMutex);
    for (const std::string& output : recipe.outputs) {
        fs::create_directories((folder / output).parent_path());
        fs::rename(scratch.path() / output, folder / output);
        // Set after the rename, so a failed move leaves the output marked as unfinished.
        digests[output] = digest;
    }
}

void AssetFolder::saveManifest() const {
    std::string manifest;
    for (const auto& [output, digest] : digests) manifest += digest + ' ' + output + '\n';
    writeFile(folder / ManifestName, manifest);
}

} // namespace bake
