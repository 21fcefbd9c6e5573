/*
 * Bakes small drawn sheets and checks the pictures that come out, mostly by the colour of single
 * pixels. Each test fills a Studio with one or more sheets, bakes, and reads the results back; the
 * tests of refused sheets look at the error's text instead. Sample points lie well inside or
 * outside a shape, so that soft edges do not blur the answer.
 */
#include "tests/bake/Studio.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// The head's own file is red where the eye sits, because a part with its own file is left out of
// its parent's. The group stands 20 to the right, so point 22, 2 of an assembled picture is point
// 2, 2 of the head: blue from the eye in all.png, green in chosen.png, which asks for the hidden
// blink. The head is not part of chosen.png, so 30, 2 is clear there.
TEST(Pictures, PartsAreCutAlongTheirBoxesAndAssembleWithoutTheHiddenOnes) {
    Studio studio;
    studio.draw(R"(
        <g data-file="all.png" data-with="all"/>
        <g data-file="chosen.png" data-with="blink.png"/>
        <g x="20" fill="#f00">
          <g data-file="head.png" data-box="0 0 20 10">
            <rect width="20" height="10"/>
            <rect data-file="eye.png" data-box="0 0 5 5" width="5" height="5" fill="#00f"/>
            <rect data-file="blink.png" data-box="0 0 5 5" width="5" height="5" fill="#0f0" display="none"/>
          </g>
        </g>)");
    studio.bake();

    EXPECT_THAT(studio.picture("head.png").size(), Pair(20, 10));
    EXPECT_EQ(studio.picture("head.png").at(2, 2), Red);
    EXPECT_EQ(studio.picture("blink.png").at(2, 2), Green);
    EXPECT_EQ(studio.picture("all.png").at(2, 2), Clear);
    EXPECT_EQ(studio.picture("all.png").at(22, 2), Blue);
    EXPECT_EQ(studio.picture("chosen.png").at(22, 2), Green);
    EXPECT_EQ(studio.picture("chosen.png").at(30, 2), Clear);
}

// The box of 30 by 10 is baked 100 wide, which makes it 33 high, and the second density has
// exactly twice both sizes. The opening bytes prove that the format follows the name and not just
// the ending.
TEST(Pictures, ComeAtBothDensitiesInTheFormatOfTheirName) {
    Studio studio;
    studio.draw(
        "<circle for-type='png jpg' data-file='a b.{type}' data-box='30 10' data-size='100' r='4' fill='#f00/40'/>");
    studio.bake();
    for (const auto& [name, signature] : {std::pair{"a b.png", "\x89PNG"}, {"a b.jpg", "\xff\xd8"}}) {
        EXPECT_THAT(studio.picture(name).size(), Pair(100, 33));
        EXPECT_THAT(Baked(studio.file(join("2x/", name))).size(), Pair(200, 66));
        EXPECT_TRUE(readFile(studio.file(join("1x/", name))).starts_with(signature));
    }
    // An opacity of 40 percent is 0.4 * 255 = 102, or 0x66. Red stays at 0xff; with premultiplied
    // alpha it would be 0x66 too.
    EXPECT_EQ(studio.picture("a b.png").at(50, 16), 0xff000066) << "files hold straight alpha";
}

TEST(Pictures, ShorthandDraws) {
    struct Spot {
        int x, y;
        std::uint32_t colour;
    };
    // The square covers 15 to 25 both ways. An outline of 4 therefore reaches 11, so 12 is blue
    // and 9 is clear; a shadow moved down by 8 covers 23 to 33, so it shows at 30 but lies under
    // the square at 24.
    const std::string square = "<rect x='15' y='15' width='10' height='10' fill='#f00' ";
    // The rectangle ends at x = 30 and the circle spans 22 to 38, so the three spots test each
    // region: 5 is the rectangle alone, 26 is the overlap, and 34 is the circle alone.
    const std::string card = "<rect width='30' height='30' fill='#f00'/><circle cx='30' cy='15' r='8' fill='#00f'/>";
    // Each case pairs a piece of a sheet with spots that would differ if the shorthand were
    // misread. The turned path, for example, is 8 long, doubled to 16 and rotated downwards from
    // 20, 20, so 20, 34 is red while 30, 20, where it would lie unturned, is clear.
    const std::pair<std::string, std::vector<Spot>> cases[] = {
        {"<rect width='9' height='9' fill='orange'/>", {{4, 4, 0xffa940ff}}},
        {"<path x='20' y='20' rotate='90' scale='2' d='M0 0h8' line='#f00 2'/>", {{20, 34, Red}, {30, 20, Clear}}},
        {"<rect width='40' height='40' fill='down(#f00@40 #00f@60)'/>", {{38, 2, Red}, {2, 38, Blue}}},
        {"<icon name='red-left' x='10' y='10' size='20'/><icon name='blue-left' x='30' y='30' size='20' flip='x'/>",
         {{5, 10, Red}, {15, 10, Clear}, {25, 30, Clear}, {35, 30, Blue}}},
        {"<text x='20' y='20' size='40' fill='#f00' fat='1' outline='#00f 4'>l</text>",
         {{20, 20, Red}, {15, 20, Blue}, {24, 20, Blue}, {8, 20, Clear}}},
        {"<curve points='5,35 5,5 35,5' corner='60' line='#f00 4'/>", {{5, 12, Red}, {12, 5, Red}, {12, 12, Clear}}},
        {square + "silhouette='#0f0'/>", {{20, 20, Green}, {12, 20, Clear}}},
        {square + "outline='#00f 4'/>", {{20, 20, Red}, {12, 20, Blue}, {9, 20, Clear}}},
        {square + "shadow='0 8 0 #00f'/>", {{20, 24, Red}, {20, 30, Blue}}},
        {"<cutout>" + card + "</cutout>", {{5, 15, Red}, {26, 15, Clear}, {34, 15, Clear}}},
        {"<inside>" + card + "</inside>", {{5, 15, Red}, {26, 15, Blue}, {34, 15, Clear}}},
        {"<clip>" + card + "</clip>", {{5, 15, Clear}, {26, 15, Blue}, {34, 15, Clear}}},
    };
    for (const auto& [content, spots] : cases) {
        // A new studio for each case lets all of them use the name a.png.
        Studio studio;
        studio.draw("<g data-file='a.png'>" + content + "</g>");
        studio.bake();
        for (const auto [x, y, colour] : spots)
            EXPECT_EQ(studio.picture("a.png").at(x, y), colour) << content << " at " << x << ", " << y;
    }
}

// Two sheets define "dot" and two use the id "fur". The sheet in farm/barn must take the green dot
// from farm, the nearer folder, while plain.png gets the common red one. Each "fur" has to stay
// with its own sheet, so the borrowed body is blue beside a red rectangle.
TEST(Pictures, BorrowFromOtherSheetsWhoseIdsClash) {
    Studio studio;
    studio.draw("<def name='dot'><circle r='4' fill='#f00'/></def>", "common/defs/dots.svg");
    studio.draw("<def name='dot'><circle r='4' fill='#0f0'/></def>", "farm/defs.svg");
    studio.draw("<linearGradient id='fur'><stop stop-color='#00f'/></linearGradient>"
                "<rect id='body' data-file='cow.png' data-box='0 0 4 4' width='10' height='10' fill='url(#fur)'/>",
                "cow.svg");
    studio.draw("<dot data-file='plain.png' x='5' y='5'/>");
    studio.draw("<linearGradient id='fur'><stop stop-color='#f00'/></linearGradient><g data-file='a.png'>"
                "<rect x='30' width='9' height='9' fill='url(#fur)'/><use href='cow.svg#body'/><dot x='20' y='5'/>"
                "<picture name='cow.png' x='20' y='30' size='16'/></g>",
                "farm/barn/key.svg");
    studio.bake();

    const Baked picture = studio.picture("a.png");
    EXPECT_EQ(studio.picture("plain.png").at(5, 5), Red);
    EXPECT_EQ(picture.at(20, 5), Green);
    EXPECT_EQ(picture.at(35, 5), Red);
    EXPECT_EQ(picture.at(8, 8), Blue);
    EXPECT_EQ(picture.at(27, 30), Blue);
    // The picture is 16 wide and centred on 20, so it ends at 28. The body behind it is wider than
    // the box and would show at 29 if it were not cut off.
    EXPECT_EQ(picture.at(29, 30), Clear) << "a placed picture ends at its box";
}

TEST(Pictures, AnEditRemakesOnlyThePicturesThatShowIt) {
    Studio studio;
    studio.draw("<picture data-file='key.png' name='a.png' x='20' y='20'/>", "key.svg");
    const std::string sheet = "<g data-file='all.png' data-with='all'/><circle data-file='a.png' r='{a}'/>"
                              "<circle data-file='b.png' r='{b}'/>";
    studio.draw(sheet);
    // Four pictures: all.png, a.png, b.png and key.png, which shows a.png from another sheet.
    EXPECT_EQ(studio.bake({{"a", "5"}, {"b", "5"}}), 4);
    studio.draw("<!-- A remark. -->" + sheet);
    // Neither a remark nor a value that no sheet uses changes a picture, so nothing is remade.
    EXPECT_EQ(studio.bake({{"a", "5"}, {"b", "5"}, {"unused", "1"}}), 0);
    // A new b touches b.png and all.png. A new a, in the next bake, also reaches key.png through
    // the placed picture, which makes three.
    EXPECT_EQ(studio.bake({{"a", "5"}, {"b", "6"}}), 2);
    EXPECT_EQ(studio.bake({{"a", "6"}, {"b", "6"}}), 3);
}

TEST(Pictures, PiecesCentredOnTheirSlotsMakeTheWholeWithoutASeam) {
    // Slots are measured upwards from the bottom, pixels downwards from the top. The whole is 100
    // by 70 and centred on 105, 35, so its left edge is at 55: slot 130, 50 has its centre at
    // pixel 130 - 55 = 75 across and 70 - 50 = 20 down.
    const std::vector<glm::ivec2> slots{{130, 50}, {85, 52}, {80, 15}, {128, 18}};
    for (const std::string kind : {"grid", "jigsaw", "nearest"}) {
        SCOPED_TRACE(kind);
        Studio studio;
        studio.draw("<g data-file='whole.png' data-box='200 140' data-size='100'><circle r='68' fill='#f00'/>"
                    "<rect x='-100' width='60' height='70' fill='#00f'/></g><cut of='whole.png' into='" +
                    kind + "' grid='2 2' slots='130,50 85,52 80,15 128,18' centre='105 35' files='{k}.png'/>");
        studio.bake();

        const Baked whole = studio.picture("whole.png");
        std::vector<Baked> pieces;
        for (int k = 1; k <= 4; ++k) pieces.push_back(studio.picture(join(k, ".png")));
        int solid = 0, missed = 0, doubled = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                // Only full red or blue counts, which leaves out blended edge pixels as well as
                // the empty surroundings.
                if (whole.at(x, y) != Red && whole.at(x, y) != Blue) continue;
                int covers = 0;
                // The pixel is moved into the piece's own picture, whose middle lies on the slot.
                // A piece covers it only if it has the same colour there.
                for (std::size_t k = 0; k < pieces.size(); ++k)
                    covers += whole.at(x, y) == pieces[k].at(x - (slots[k].x - 55) + pieces[k].width() / 2,
                                                             y - (70 - slots[k].y) + pieces[k].height() / 2);
                ++solid;
                missed += covers == 0;
                doubled += covers > 1;
            }
        }
        EXPECT_EQ(missed, 0);
        // Gaps are not allowed at all, but pieces may overlap a little along their cuts, on fewer
        // than an eighth of the solid pixels.
        EXPECT_LT(doubled, solid / 8);
    }
}

TEST(Pictures, AFaultStopsTheBakeWithItsSheetAndReason) {
    // Each reason is a fragment of the message that points at the fault: a line number, the
    // misspelt name or the value that could not be used. The leading line breaks in the first two
    // sheets are there to test the line count.
    const std::pair<std::string, std::string> cases[] = {
        {"\n<g>", "line 2"},
        {"\n\n<cirle/>", "line 3: <cirle>"},
        {"<g x='{nope}'/>", "\"nope\""},
        {"<g for-n='1..'/>", "no end"},
        {"<for each='a b' in='1 2; 3'/>", "2 cells"},
        {"<def name='d'><d/></def><d/>", "calls itself"},
        {"<g data-file='a.png'/><g data-file='a.png'/>", "made twice"},
        {"<g data-file='../a.png'/>", "no folder"},
        {"<g data-file='a.png' data-box='0 0 9'/>", "\"0 0 9\""},
        {"<icon data-file='a.png' name='unicorn'/>", "no icon \"unicorn\""},
        {"<circle data-file='a.png' r='9' fill='corral'/>", "\"corral\""},
        {"<circle data-file='a.png' r='9' fill='url(#gone)'/>", "\"#gone\""},
        {"<circle data-file='a.png' r='9' cx='99'/>", "nothing is drawn"},
        {"<text data-file='a.png'>\u732b</text>", "no character"},
        {"<picture data-file='a.png' name='a.png'/>", "contains itself"},
        {"<g data-file='b.png'/><cut of='b.png' into='grid' grid='2 1' slots='1,1 2,2' files='{k}.png'/>", "one slot"},
    };
    for (const auto& [content, reason] : cases) {
        Studio studio;
        studio.draw(content);
        EXPECT_THAT([&] { studio.bake(); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("sheet.svg: "), HasSubstr(reason))));
        // A refused sheet must leave no a.png at the second density, even where the name itself
        // was valid.
        EXPECT_FALSE(exists(studio.file("2x/a.png"))) << content;
    }
    EXPECT_THAT([] { Icons("nowhere"); }, ThrowsMessage<BakeError>(HasSubstr("package is missing")));
}

} // namespace
} // namespace bake
