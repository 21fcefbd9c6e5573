/*
 * Command line of the bake: with no arguments it bakes everything, and two options bake and show
 * one sheet or list icons. Each command opens the icons and, where it bakes, the library, turns
 * them into a plan of recipes and hands that to the asset folder. Errors travel as exceptions up
 * to main(), which prints them and sets the exit code.
 */
#include "tools/bake/AssetFolder.h"
#include "tools/bake/ContactSheet.h"
#include "tools/bake/Files.h"
#include "tools/bake/Particles.h"
#include "tools/bake/pictures/Composer.h"
#include "tools/bake/pictures/Image.h"
#include "tools/bake/pictures/Pictures.h"
#include "tools/bake/pictures/Shorthand.h"
#include "tools/bake/sounds/Sounds.h"
#include "tools/bake/tables/Tables.h"

#include <algorithm>
#include <iostream>

namespace {

using namespace bake;
namespace fs = std::filesystem;

constexpr auto Usage = R"(usage: bake                                  bake all that changed
       bake --show SHEET OUT.png [WORD...]   bake one sheet and show its pictures, or those named with a WORD
       bake --icons WORD... [OUT.png]        list, and show, the icons named with a WORD
)";

const fs::path Sources = fs::path(PROJECT_FOLDER) / "assets";
const fs::path IconPackage = fs::path(PROJECT_FOLDER) / "node_modules/@iconify-json/noto";
const fs::path Baked = ASSET_FOLDER;

/// The code that makes a file is one of its ingredients.
void add(std::vector<Recipe>& plan, std::vector<Recipe> recipes, std::string_view codeDigest) {
    for (Recipe& recipe : recipes) {
        // A new digest changes the ingredients, so the recipe runs again even if its source file
        // is the same.
        recipe.ingredients += codeDigest;
        plan.push_back(std::move(recipe));
    }
}

void bakeAll() {
    const Icons icons(IconPackage);
    const Library library(Sources, publishedTables());
    std::vector<Recipe> plan;
    add(plan, planPictures(library, library.pictures(), icons), PICTURE_CODE);
    // Pictures must be in the plan by now, since each definition is checked against them. The plan
    // is read in full before add() appends to it. Copying has no digest to add.
    add(plan, planParticles(Sources, plan), {});
    add(plan, planSounds(Sources), SOUND_CODE);

    AssetFolder assets(Baked);
    const std::size_t made = assets.bake(plan);
    // This takes the complete plan. showSheet() has only the recipes of one sheet and therefore
    // leaves this step out.
    const std::size_t removed = assets.keepOnly(plan);
    if (made + removed > 0) std::cout << "bake: " << made << " files made, " << removed << " removed\n";
}

void showSheet(const fs::path& file, const fs::path& out, std::span<const std::string> words) {
    const Icons icons(IconPackage);
    const Library library(Sources, publishedTables());
    // Throws if the file does not exist, so a mistyped path is reported as such and not as a sheet
    // without pictures.
    const fs::path wanted = fs::canonical(file);
    std::vector<Part> pictures;
    std::ranges::copy_if(library.pictures(), std::back_inserter(pictures), [&](const Part& picture) {
        const auto isInName = [&](const std::string& word) { return picture.name().find(word) != std::string::npos; };
        return fs::equivalent(picture.sheet->file, wanted) && (words.empty() || std::ranges::any_of(words, isInName));
    });
    if (pictures.empty()) throw BakeError(file, "makes no such picture, or is not below " + Sources.string());

    std::vector<Recipe> plan;
    add(plan, planPictures(library, pictures, icons), PICTURE_CODE);
    AssetFolder(Baked).bake(plan);

    ContactSheet page(icons);
    const ScratchFolder scratch;
    // All the pictures come from the one sheet that was asked for, so the first can speak for
    // them. The check above makes sure that there is a first.
    const Sheet& sheet = *pictures.front().sheet;
    if (words.empty() && pictures.size() > 1 && sheet.drawing.document_element().attribute("viewBox")) {
        // The scratch folder lives until the function returns, so this file is still there when
        // the page is saved.
        Image::render(toPlainSvg(composeSheet(library, sheet), icons), 2).save(scratch.path() / "assembled.png");
        page.addFile("(assembled)", scratch.path() / "assembled.png", 2);
    }
    for (const Part& picture : pictures) page.addFile(picture.name(), Baked / "2x" / picture.name(), 2);
    page.save(out);
}

void showIcons(std::span<const std::string> words) {
    const Icons icons(IconPackage);
    ContactSheet page(icons);
    // Needs at least one word, which main() checks. As a number `draws` is 0 or 1: of "cat dog
    // out.png" the first two are searched for and the last is the page to write.
    const bool draws = words.back().ends_with(".png");
    for (const std::string& word : words.first(words.size() - draws)) {
        const std::vector<std::string> names = icons.namesWith(word);
        std::cout << word << ':';
        for (const std::string& name : names) {
            std::cout << ' ' << name;
            page.addIcon(name);
        }
        std::cout << '\n';
    }
    if (draws) page.save(words.back());
}

} // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    try {
        if (arguments.empty()) {
            bakeAll();
        } else if (arguments[0] == "--show" && arguments.size() >= 3) {
            // With exactly three arguments the rest is an empty span, which showSheet() takes as a
            // wish for all pictures.
            showSheet(arguments[1], arguments[2], std::span(arguments).subspan(3));
        } else if (arguments[0] == "--icons" && arguments.size() >= 2) {
            showIcons(std::span(arguments).subspan(1));
        } else {
            std::cerr << Usage;
            // 2 stands for a wrong call and 1 for a bake that failed; reaching the end of main()
            // returns 0.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
