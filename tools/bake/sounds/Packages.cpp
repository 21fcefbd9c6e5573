/*
 * Finds a package's file and stamps it with its size, without reading its contents.
 */
#include "tools/bake/sounds/Packages.h"

namespace bake::sounds {

PackagedFile locate(const Package& package, const std::string& file, const Place& wantedAt) {
    const auto path = std::filesystem::path(package.folder) / file;
    std::error_code error;
    // The error_code overload lets a missing file be reported at the script's place instead of
    // throwing filesystem_error.
    const auto size = std::filesystem::file_size(path, error);
    if (error) wantedAt.fail("there is no " + path.string() + "; it should come with the package " + package.name);
    return {path, std::string(package.name) + " " + file + " " + std::to_string(size)};
}

} // namespace bake::sounds
