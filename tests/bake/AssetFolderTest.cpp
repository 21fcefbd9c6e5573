/*
 * Checks how a folder of baked files is kept up to date: what is remade, what is removed, and what
 * a failure leaves behind. Each test bakes small text recipes into a scratch folder and then looks
 * at the number made and the files on disk.
 */
#include "tools/bake/AssetFolder.h"
#include "tools/bake/Files.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The content is both part of the recipe's description and what gets written, so a new content
// makes a changed recipe.
Recipe writing(const std::string& output, const std::string& content) {
    return {output + ".source", {output}, content, [=](const fs::path& to) { writeFile(to / output, content); }};
}

// A new AssetFolder is opened for every bake, so all it knows of earlier bakes has to come from
// the folder itself. Files without a recipe go only after the bake has succeeded.
std::size_t bakeInto(const fs::path& folder, const std::vector<Recipe>& recipes) {
    AssetFolder assets(folder);
    const std::size_t made = assets.bake(recipes);
    assets.keepOnly(recipes);
    return made;
}

TEST(AssetFolder, RemakesOnlyWhatChangedOrIsGoneEvenInACopy) {
    const ScratchFolder first, copy;
    EXPECT_EQ(bakeInto(first.path(), {writing("1x/a b", "1"), writing("c", "2"), writing("d", "3")}), 3);
    fs::copy(first.path(), copy.path(), fs::copy_options::recursive);
    // Nothing is remade in the copy, so the record of earlier bakes must travel with the files and
    // not depend on the folder's path.
    EXPECT_EQ(bakeInto(copy.path(), {writing("1x/a b", "1"), writing("c", "2"), writing("d", "3")}), 0);

    fs::remove(copy.path() / "d");
    // Two are remade: c has new content, and d is gone although its recipe is unchanged.
    EXPECT_EQ(bakeInto(copy.path(), {writing("1x/a b", "1"), writing("c", "new"), writing("d", "3")}), 2);
    EXPECT_EQ(readFile(copy.path() / "c"), "new");
    EXPECT_EQ(readFile(copy.path() / "d"), "3");
}

TEST(AssetFolder, RemovesWhatNoRecipeMakesAnyMore) {
    const ScratchFolder folder;
    bakeInto(folder.path(), {writing("kept", "1"), writing("dropped", "2")});
    bakeInto(folder.path(), {writing("kept", "1")});
    EXPECT_TRUE(exists(folder.path() / "kept"));
    EXPECT_FALSE(exists(folder.path() / "dropped"));
}

TEST(AssetFolder, AFailedRecipeLeavesTheOldFileAndIsTriedAgain) {
    const ScratchFolder folder;
    bakeInto(folder.path(), {writing("a", "old")});
    Recipe failing = writing("a", "new");
    // The recipe fails after writing half its output, so the old file survives only if recipes do
    // not write straight over it.
    failing.make = [](const fs::path& to) {
        writeFile(to / "a", "half");
        throw std::runtime_error("out of flour");
    };
    EXPECT_THAT([&] { bakeInto(folder.path(), {failing}); }, ThrowsMessage<BakeError>("a.source: out of flour"));
    EXPECT_EQ(readFile(folder.path() / "a"), "old");
    // The count of 1 shows that the failed attempt was not recorded as done, though this recipe
    // has the same content.
    EXPECT_EQ(bakeInto(folder.path(), {writing("a", "new")}), 1);
}

TEST(AssetFolder, RefusesOutputsMadeTwiceOrOutsideOrNotWritten) {
    const ScratchFolder folder;
    Recipe forgetful = writing("a", "1");
    // The recipe now promises b as well, but its make still writes only a.
    forgetful.outputs.emplace_back("b");
    const std::pair<std::vector<Recipe>, std::string> cases[] = {
        {{writing("a", "1"), writing("a", "2")}, "made twice"},
        {{writing("../a", "1")}, "outside"},
        {{forgetful}, "\"b\" was not written"},
    };
    for (const auto& [recipes, reason] : cases) {
        EXPECT_THAT([&] { bakeInto(folder.path(), recipes); }, ThrowsMessage<BakeError>(HasSubstr(reason)));
        // Even a, which the forgetful recipe did write, must not reach the folder.
        EXPECT_FALSE(exists(folder.path() / "a"));
    }
}

} // namespace
} // namespace bake
