/*
 * Small file helpers for baking: whole-file reads and writes, sorted listings, digests and
 * temporary folders that delete themselves. Failures to open, write or create are thrown as errors
 * that name the path.
 */
#include "tools/bake/Files.h"

#include "tools/bake/Recipe.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "cannot be read");
    std::string content(fs::file_size(file), '\0');
    in.read(content.data(), std::ssize(content));
    return content;
}

void writeFile(const fs::path& file, std::string_view content) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies beside its target and replaces it by a rename, so a failed write leaves the
    // old file as it was.
    const fs::path draft = file.string() + ".part";
    std::ofstream out(draft, std::ios::binary);
    out << content;
    // Closed before the check, because the last bytes may fail only when they are flushed.
    out.close();
    if (!out) throw BakeError(file, "cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    // Directories are listed in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

// Returns hexadecimal digits without spaces, as the manifest's format needs.
std::string digestOf(std::string_view content) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, content.data(), std::ssize(content)), g_free);
    return digest.get();
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
    fs::create_directories(parent);
    std::string name = parent / "bake-XXXXXX";
    // Replaces the X's in `name` itself with a unique ending, so parallel recipes get separate
    // folders.
    if (!mkdtemp(name.data())) throw BakeError(parent, "cannot hold a scratch folder");
    folder = name;
}

ScratchFolder::~ScratchFolder() {
    // Ignores errors, since a destructor that throws would end the program.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace bake
