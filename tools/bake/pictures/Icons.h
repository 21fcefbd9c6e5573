#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace bake {

/// The installed icon package. It is large, so it is read only when an icon is first asked for.
class Icons {
public:
    static constexpr double Side = 128;

    explicit Icons(std::filesystem::path package);

    const std::string& version() const { return packageVersion; }

    /// SVG markup for a square of `Side`, with ids that no other icon has.
    std::string markup(const std::string& name) const;

    std::vector<std::string> namesWith(std::string_view word) const;

private:
    const std::map<std::string, std::string>& bodies() const;

    std::filesystem::path package;
    std::string packageVersion;
    mutable std::mutex reading;
    mutable std::map<std::string, std::string> bodiesByName;
};

} // namespace bake
