/*
 * Makes a uniquely named folder on construction and removes it on destruction.
 */
#include "tools/playtest/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace playtest {

TemporaryFolder::TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "playroom-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `folder` then holds the real path.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace playtest
