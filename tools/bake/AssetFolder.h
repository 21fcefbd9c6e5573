#pragma once

#include "tools/bake/Recipe.h"

#include <map>
#include <mutex>
#include <span>

namespace bake {

/// The baked files, and a manifest of what each was made from. It holds no path or date, so it may be copied.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path folder);

    /// Runs the recipes that are out of date, on all cores. Returns the number of files made.
    std::size_t bake(std::span<const Recipe> recipes);

    /// Removes what was baked earlier and is not among these recipes' outputs. Returns the number of files removed.
    std::size_t keepOnly(std::span<const Recipe> recipes);

private:
    bool isFresh(const Recipe& recipe, const std::string& digest) const;
    void make(const Recipe& recipe, const std::string& digest);
    void saveManifest() const;

    std::filesystem::path folder;
    std::map<std::string, std::string> digests; ///< By output: the digest of its ingredients.
    std::mutex digestsMutex;
};

} // namespace bake
