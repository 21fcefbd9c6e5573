/*
 * Writes to a draft beside the target and renames it over the target only once the writer returns
 * without throwing.
 */
#include "engine/storage/ReplaceFile.h"

#include "engine/Log.h"

#include <filesystem>

namespace engine {

bool replaceFile(const std::string& path, const std::function<void(const std::string& draft)>& write) {
    namespace fs = std::filesystem;
    const std::string draft = path + ".new";
    try {
        // The absolute path gives a bare file name a parent folder too.
        fs::create_directories(fs::absolute(path).parent_path());
        write(draft);
        fs::rename(draft, path);
        return true;
    } catch (const std::runtime_error& error) {
        logWarning("storage", "cannot write " + path + ": " + error.what());
        // With an error code, a failed removal does not throw out of this handler.
        std::error_code ignored;
        fs::remove(draft, ignored);
        return false;
    }
}

} // namespace engine
