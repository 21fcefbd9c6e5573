/*
 * Looks up icon markup by name in the installed JSON package. The constructor reads just the
 * version; both lookups go through bodies(), which loads the large file on first use.
 */
#include "tools/bake/pictures/Icons.h"

#include "tools/bake/Files.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/pictures/Words.h"

#include <nlohmann/json.hpp>

namespace bake {

using Json = nlohmann::json;

Icons::Icons(std::filesystem::path folder) : package(std::move(folder)) {
    if (!exists(package / "package.json")) throw BakeError(package, "the icon package is missing: run tools/setup.sh");
    packageVersion = Json::parse(readFile(package / "package.json")).at("version");
}

std::string Icons::markup(const std::string& name) const {
    const auto found = bodies().find(name);
    if (found == bodies().end())
        throw Mistake("there is no icon " + inQuotes(name) + "; search with bake --icons WORD");

    // Every icon of the package numbers its ids from the same start.
    constexpr std::string_view IdStem = "svgID";
    std::string body = found->second;
    // In an icon named cat, svgID0 becomes icon-cat-0, both where it is defined and where it is
    // referred to.
    for (std::size_t at = body.find(IdStem); at != body.npos; at = body.find(IdStem, at))
        body.replace(at, IdStem.size(), join("icon-", name, "-"));
    return body;
}

// Matches the word anywhere in a name. The names come out sorted, as the map is, and the list is
// empty if none fits.
std::vector<std::string> Icons::namesWith(std::string_view word) const {
    std::vector<std::string> names;
    for (const auto& [name, body] : bodies())
        if (name.find(word) != name.npos) names.push_back(name);
    return names;
}

const std::map<std::string, std::string>& Icons::bodies() const {
    // Recipes may ask from several threads, so the first one loads while the others wait. Callers
    // go on using the reference after the lock is released, which works because a filled map is
    // not changed again.
    const std::scoped_lock lock(reading);
    if (bodiesByName.empty()) {
        Json all = Json::parse(readFile(package / "icons.json"));
        for (auto& [name, icon] : all.at("icons").items())
            bodiesByName[name] = std::move(icon.at("body").get_ref<std::string&>());
    }
    return bodiesByName;
}

} // namespace bake
