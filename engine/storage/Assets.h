#pragma once

#include <set>
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown by whatever cannot read or write a file; says why.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder of pictures, sounds, fonts and particle definitions.
class Assets {
public:
    explicit Assets(std::string path) : folder(std::move(path)) {}

    /// Calls `use` with the path of the named asset. If that throws a `FileError`, the asset is logged and never
    /// tried again, and play goes on without it.
    template <class Use>
    void open(const std::string& name, Use use, const std::string& subfolder = {}) {
        if (broken.contains(name)) return;
        try {
            use(folder + '/' + subfolder + name);
        } catch (const FileError& error) {
            giveUp(name, error);
        }
    }

private:
    void giveUp(const std::string& name, const FileError& error);

    std::string folder;
    std::set<std::string> broken;
};

} // namespace engine
