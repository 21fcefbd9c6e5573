/*
 * Checks how loops, conditions, definitions and expressions in a sheet expand, by comparing the
 * names of the pictures that come out. Both tests go through namesMadeBy, which loads a library
 * from a single sheet and joins the names in the library's order. A case therefore pins the number
 * and order of the pictures as well as their names.
 */
#include "tools/bake/Files.h"
#include "tools/bake/pictures/Library.h"
#include "tools/bake/tables/Tables.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

// A semicolon follows each name, so a picture with an empty name still shows in the result.
std::string namesMadeBy(const std::string& content, const Values& tables = {}) {
    const ScratchFolder folder;
    writeFile(folder.path() / "sheet.svg", "<svg>" + content + "</svg>");
    const Library library(folder.path(), tables);
    std::string names;
    for (const Part& picture : library.pictures()) names += picture.name() + ";";
    return names;
}

// Lists in one loop advance together, and an open range such as 5.. ends with the others. In the
// case with let, a is -2 and b is 3: {a%5} is 3, not -2, {2+7%4*2} is 2+3*2 = 8, and {v{b}} first
// becomes v3, whose value is x.
TEST(Templates, Expand) {
    const std::pair<std::string, std::string> cases[] = {
        {"<g for-n='2..4 9..7 0..1..0.5' data-file='{n}'/>", "2;3;4;9;8;7;0;0.5;1;"},
        {"<for a='A..C' b='x y' n='5..'><g data-file='{a}{b}{n}'/></for>", "Ax5;By6;Cx7;"},
        {"<for each='a b' in='ice cream|1; pie|2\n tart|3' n='1..'><g data-file='{a}{b*n}'/></for>",
         "ice cream1;pie4;tart9;"},
        {"<for a='1 2'><g for-b='1..{a}' data-file='{a}{b}'/></for>", "11;21;22;"},
        {"<g for-w='cat dog cow' for-n='1..' if=\"w!='dog' && n<9\" data-file='{w}'/>", "cat;cow;"},
        {"<let a='-2' b='{1-a}' v3='x'/><g data-file='{b} {a^2} {a%5} {2+7%4*2} {cos(90)} {v{b}}'/>", "3 4 3 8 0 x;"},
        {"<def name='d' a='1' b='{a*2}'><g data-file='{a}-{b}'/></def><d/><d a='3'/><d b='0'/>", "1-2;3-6;1-0;"},
        {"<def name='d' a='in'><content/></def><let a='out'/><d><g data-file='{a}'/></d>", "out;"},
    };
    for (const auto& [content, names] : cases) EXPECT_EQ(namesMadeBy(content), names) << content;
}

TEST(Templates, ReadPublishedRowsAndPoints) {
    const Values tables{{"pets", row("guinea pig", 2) + row("cat", 0.5f)},
                        {"spots", pointList(std::vector<glm::vec2>{{1, 2}, {3.5f, -4}})}};
    EXPECT_EQ(namesMadeBy("<for each='a b' in='{pets}'><g data-file='{a}{b}'/></for>", tables), "guinea pig2;cat0.5;");
    EXPECT_EQ(namesMadeBy("<for each='x y' in='{spots}'><g data-file='{x+y}'/></for>", tables), "3;-0.5;");
}

} // namespace
} // namespace bake
