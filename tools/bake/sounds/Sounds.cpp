/*
 * Plans the baking of sounds and fonts: source files are read into definitions, and these become
 * recipes whose slow work waits in a closure. A sound goes through one shared Studio, which checks
 * its steps and hands back a render function; a font is a plain copy out of a package. Mistakes in
 * steps and missing packages thus surface while planning, before a recipe runs.
 */
#include "tools/bake/sounds/Sounds.h"

#include "tools/bake/Files.h"
#include "tools/bake/sounds/AudioFile.h"
#include "tools/bake/sounds/Packages.h"
#include "tools/bake/sounds/Studio.h"

#include <algorithm>

namespace bake {
namespace {

namespace fs = std::filesystem;
using namespace sounds;

std::vector<Definition> readAll(const fs::path& folder, std::string_view extension) {
    std::vector<Definition> definitions;
    for (const fs::path& file : filesBelow(folder, extension))
        std::ranges::move(readScript(file), std::back_inserter(definitions));
    return definitions;
}

Recipe soundRecipe(const Definition& sound, Studio& studio) {
    if (!isAudioFileName(sound.name)) sound.place.fail("\"" + sound.name + "\" must end in .mp3 or .wav");
    Production production = studio.produce(sound);
    // Copies the name and place, since the definitions are gone by the time a recipe runs.
    auto make = [name = sound.name, place = sound.place, render = production.render](const fs::path& scratch) {
        try {
            writeAudio(scratch / name, render());
        } catch (const BakeError&) {
            // Already carries its file, so it must not be wrapped in a second place.
            throw;
        } catch (const std::runtime_error& error) {
            place.fail(name + ": " + error.what());
        }
    };
    return {sound.place.file, {sound.name}, std::move(production.ingredients), std::move(make)};
}

Recipe fontRecipe(const Definition& font) {
    // A copy, because reading a step uses up its words.
    Step step = font.steps.front();
    if (font.steps.size() != 1 || step.verb() != "copy") font.place.fail("a font is one \"copy\" step");
    const PackagedFile original = locate(Fonts, step.word(), step.place());
    step.finish();
    auto make = [name = font.name, original](const fs::path& scratch) { fs::copy_file(original.path, scratch / name); };
    return {font.place.file, {font.name}, original.stamp, std::move(make)};
}

} // namespace

std::vector<Recipe> planSounds(const fs::path& sourceFolder) {
    // Must stay declared before the studio, which keeps pointers to these definitions.
    const std::vector<Definition> definitions = readAll(sourceFolder, ".sounds");
    Studio studio(definitions);

    std::vector<Recipe> recipes;
    // A part gets no file of its own; it is arranged when another sound uses it.
    for (const Definition& definition : definitions)
        if (!definition.isPart()) recipes.push_back(soundRecipe(definition, studio));
    for (const Definition& font : readAll(sourceFolder, ".fonts")) recipes.push_back(fontRecipe(font));
    return recipes;
}

} // namespace bake
