/*
 * Loads the sheets below a folder, expands their templates and indexes the result, so that
 * elements can be found by id and pictures by name. The constructor works in strict stages: load,
 * share the definitions, expand in parallel, index, and then make the cuts, which look up finished
 * pictures through find(). Parts and the lists of visible sheets point into the deque of sheets,
 * whose elements stay where they are as it grows.
 */
#include "tools/bake/pictures/Library.h"

#include "tools/bake/Files.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/pictures/Cuts.h"
#include "tools/bake/pictures/Templates.h"

namespace bake {

namespace fs = std::filesystem;

Library::Library(const fs::path& folder, Values tables) {
    for (const fs::path& file : filesBelow(folder, ".svg")) sheets.emplace_back(file);
    shareDefs(folder);

    const Scope scope(std::move(tables));
    inParallel(sheets.size(), [&](std::size_t i) { expandTemplates(sheets[i], scope); });
    // Indexing waits for the expansion, which may still change the elements, and runs on one
    // thread because the sheets share the maps and the list of pictures.
    for (Sheet& sheet : sheets) index(sheet, sheet.drawing.document_element());

    // Cuts come last: they need the size of a whole picture, which any sheet may make.
    for (Sheet& sheet : sheets) {
        for (const pugi::xpath_node& cut : sheet.drawing.select_nodes("//cut")) {
            try {
                const Part whole = find(required(cut.node(), "of"), sheet);
                // Indexed at once, so that a later cut can refer to what this one made.
                index(sheet, expandCut(cut.node(), whole));
            } catch (const BakeError&) {
                // Already names its sheet, so it must not be wrapped again below.
                throw;
            } catch (const Mistake& mistake) {
                throw BakeError(sheet.file, mistake.what());
            }
        }
    }
}

Part Library::find(std::string_view reference, const Sheet& from) const {
    const std::size_t hash = reference.find('#');
    if (hash == reference.npos) {
        if (const auto found = picturesByName.find(reference); found != picturesByName.end()) return found->second;
        throw Mistake("no sheet makes " + inQuotes(reference));
    }
    // A reference that starts with "#" searches from the asking sheet, and "other.svg#id" from
    // what that other sheet sees. The first match in the order of `visible` wins.
    for (const Sheet* sheet : (hash == 0 ? from : sheetCalled(reference.substr(0, hash))).visible)
        if (const auto found = sheet->ids.find(reference.substr(hash + 1)); found != sheet->ids.end())
            return {sheet, found->second};
    throw Mistake("nothing has the id " + inQuotes(reference));
}

void Library::shareDefs(const fs::path& folder) {
    std::map<fs::path, const Sheet*> folderDefs;
    std::vector<const Sheet*> common;
    for (const Sheet& sheet : sheets) {
        if (sheet.file.filename() == "defs.svg") folderDefs[sheet.file.parent_path()] = &sheet;
        if (sheet.file.parent_path() == folder / "common" / "defs") common.push_back(&sheet);
    }
    for (Sheet& sheet : sheets) {
        // Climbs from the sheet's own folder outwards, so nearer definitions come before farther
        // ones. The loop ends at the root or at an empty path; without that test the root would be
        // its own parent for ever.
        for (fs::path above = sheet.file.parent_path(); above.has_relative_path(); above = above.parent_path())
            if (folderDefs.contains(above)) sheet.visible.push_back(folderDefs[above]);
        // Common definitions go last, so that a defs.svg found above hides theirs with the same
        // id.
        sheet.visible.insert(sheet.visible.end(), common.begin(), common.end());
    }
}

void Library::index(Sheet& sheet, Element element) {
    if (const auto id = element.attribute("id")) {
        const auto [first, isNew] = sheet.ids.emplace(id.value(), element);
        // Copies with the same markup are harmless: the first one stays in the index.
        if (!isNew && markupOf(first->second) != markupOf(element))
            throw BakeError(sheet.file, "two different elements have the id " + inQuotes(id.value()));
    }
    if (element.attribute("data-file")) {
        const Part picture{&sheet, element};
        if (const auto [first, isNew] = picturesByName.emplace(picture.name(), picture); !isNew)
            throw BakeError(sheet.file,
                            inQuotes(picture.name()) + " is made twice, also by " + first->second.sheet->file.string());
        allPictures.push_back(picture);
    }
    for (const Element child : element.children()) index(sheet, child);
}

const Sheet& Library::sheetCalled(std::string_view name) const {
    // The slash makes the match start at a whole path component: "cat.svg" fits "pets/cat.svg" but
    // not "bobcat.svg".
    const auto matches = [ending = join("/", name)](const Sheet& sheet) {
        return sheet.file.native().ends_with(ending);
    };
    const auto count = std::ranges::count_if(sheets, matches);
    if (count != 1) throw Mistake(join(count, " sheets are called ", inQuotes(name)));
    return *std::ranges::find_if(sheets, matches);
}

} // namespace bake
