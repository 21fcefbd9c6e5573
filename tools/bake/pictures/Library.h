#pragma once

#include "tools/bake/pictures/Scope.h"
#include "tools/bake/pictures/Sheet.h"

#include <deque>

namespace bake {

/// Every sheet below a folder, expanded, and the pictures that they make.
class Library {
public:
    Library(const std::filesystem::path& folder, Values tables);

    /// In the order of the sheets, and within a sheet as written.
    const std::vector<Part>& pictures() const { return allPictures; }

    /// Finds "#id", "other.svg#id" or "Picture.png", as seen from a sheet.
    Part find(std::string_view reference, const Sheet& from) const;

private:
    void shareDefs(const std::filesystem::path& folder);
    void index(Sheet& sheet, Element element);
    const Sheet& sheetCalled(std::string_view name) const;

    std::deque<Sheet> sheets;
    std::vector<Part> allPictures;
    std::map<std::string, Part, std::less<>> picturesByName;
};

} // namespace bake
