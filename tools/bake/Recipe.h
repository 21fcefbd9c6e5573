#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// Stops the bake. Reads as "file: reason".
struct BakeError : std::runtime_error {
    BakeError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// One unit of work. Recipes run side by side, and only when their ingredients changed or an output is gone.
struct Recipe {
    std::filesystem::path source;     ///< The file to blame when it goes wrong.
    std::vector<std::string> outputs; ///< Relative to the asset folder: "1x/Hand.png", "bomb.mp3".
    std::string ingredients;          ///< Everything that decides the outputs, and no absolute path or date.

    /// Writes every output below the given scratch folder; they are moved into place once all are there.
    std::function<void(const std::filesystem::path& scratch)> make;
};

} // namespace bake
