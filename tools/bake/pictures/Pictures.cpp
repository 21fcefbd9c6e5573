/*
 * Plans the pictures of a library as recipes that can be run later. planPictures() checks the
 * font, then composes each picture in parallel, so mistakes in composing show up before anything
 * is drawn. The function kept in a recipe does the slow part: it makes plain SVG, renders it,
 * trims it if asked and saves it at both densities.
 */
#include "tools/bake/pictures/Pictures.h"

#include "tools/bake/Files.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/pictures/Composer.h"
#include "tools/bake/pictures/Image.h"
#include "tools/bake/pictures/Lettering.h"
#include "tools/bake/pictures/Shorthand.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Runs a step of making a picture, and names the picture and its sheet if it fails.
template <typename Step>
void blaming(const fs::path& sheet, const std::string& picture, const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw BakeError(sheet, join(picture, ": ", error.what()));
    }
}

Recipe recipeFor(const Library& library, const Part& picture, const Icons& icons, const std::string& packages) {
    const std::string name = picture.name();
    if ((!name.ends_with(".png") && !name.ends_with(".jpg")) || name.find('/') != name.npos)
        throw Mistake("a picture's name has no folder and ends in .png or .jpg");

    const std::string composed = composePicture(library, picture);
    const Element element = picture.element;
    const bool trims = element.attribute("data-trim");
    // An empty group without "data-with" is a clear picture on purpose, so it may pass the check
    // for blank images.
    const bool meantClear = is(element, "g") && !element.first_child() && !element.attribute("data-with");

    // Copies all it needs except the icons, which it holds by reference, so it does not depend on
    // `picture` when it runs. It does its own blaming, since planPictures() has returned by then.
    const auto make = [=, &icons, sheet = picture.sheet->file](const fs::path& scratch) {
        blaming(sheet, name, [&] {
            Image image = Image::render(toPlainSvg(composed, icons), 2);
            if (!meantClear && image.isClear()) throw Mistake("nothing is drawn inside its box");
            // Trimming comes before halving, so that both files show the same area; the even size
            // it leaves divides exactly by two.
            if (trims) image = image.trimmedAboutCentre();
            image.save(scratch / "2x" / name);
            image.halved().save(scratch / "1x" / name);
        });
    };
    // The joined text changes with the composed picture, both flags, the icons' version or the
    // font's contents.
    return {picture.sheet->file, {"1x/" + name, "2x/" + name}, join(composed, trims, meantClear, packages), make};
}

} // namespace

std::vector<Recipe> planPictures(const Library& library, std::span<const Part> pictures, const Icons& icons) {
    if (!exists(LetteringFont)) throw BakeError(LetteringFont, "the font is missing: run tools/setup.sh");
    const std::string packages = icons.version() + digestOf(readFile(LetteringFont));

    // Sized beforehand, so that each task writes its own element and the order of the pictures is
    // kept.
    std::vector<Recipe> recipes(pictures.size());
    inParallel(pictures.size(), [&](std::size_t i) {
        blaming(pictures[i].sheet->file, pictures[i].name(),
                [&] { recipes[i] = recipeFor(library, pictures[i], icons, packages); });
    });
    return recipes;
}

} // namespace bake
