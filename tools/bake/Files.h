#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string readFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that no reader ever sees half of it.
void writeFile(const std::filesystem::path& file, std::string_view content);

/// The files in and below the folder that end in the extension (".svg"), sorted.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, std::string_view extension);

/// A short text that changes whenever the content does.
std::string digestOf(std::string_view content);

/// A fresh folder that is removed, with all that is in it, at the end of its scope.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace bake
