/*
 * Renders the animal puppets off screen and examines the pixels. One test compares the assembled
 * parts at rest with the whole picture; the other runs each animal's loops and checks that it
 * neither falls apart nor leaves the laptop's screen. Both place a holder with holderOf, hang a
 * Puppet on it and photograph it with photoOf.
 */
#include "tests/support/ScreenTest.h"

#include "engine/scene/Canvas.h"
#include "game/laptop/AnimalPuppets.h"

namespace playtest {
namespace {

using namespace game;
using AnimalPuppetArt = ScreenTest;

constexpr Vec2 Sheet{520, 380};
// Room under the holder's foot, so that parts swinging below it are still on the sheet.
constexpr int Ground = 30;

// With opacity 0 the whole picture is hidden and only parts hung on the holder appear in a photo;
// with 255 the picture itself does.
Ref<Sprite> holderOf(Node& scene, const Rig& rig, int opacity, float scale = 1) {
    const Ref<Sprite> holder = scene.addSprite(rig.whole(), {.scale = scale, .anchor = {0.5f, 0}, .opacity = opacity});
    holder->position = {Sheet.x / 2, Ground};
    return holder;
}

Bitmap photoOf(const Node& node) {
    Canvas canvas(Sheet);
    canvas.stamp(node);
    return canvas.pixels();
}

/// A canvas's rows follow each other without a gap.
std::span<Rgba> pixelsOf(const Bitmap& photo) { return {photo.first.get(), std::size_t(photo.width * photo.height)}; }

bool solid(const Rgba& pixel) { return pixel.a > 128; }

/// How many separate patches are drawn, leaving out specks such as the end of a whisker.
int piecesIn(const Bitmap& photo) {
    // A copy, because the fill below erases each pixel it has counted.
    std::vector pixels(pixelsOf(photo).begin(), pixelsOf(photo).end());
    int pieces = 0;
    for (int start = 0; start < std::ssize(pixels); ++start) {
        if (!solid(pixels[start])) continue;
        int area = 0;
        for (std::vector open{start}; !open.empty();) {
            const int at = open.back();
            open.pop_back();
            // Neighbours are pushed unchecked, so positions above or below the sheet, clear pixels
            // and those already counted are thrown out here.
            if (at < 0 || at >= std::ssize(pixels) || !solid(pixels[at])) continue;
            pixels[at].a = 0;
            ++area;
            open.insert(open.end(), {at - 1, at + 1, at - photo.width, at + photo.width});
        }
        pieces += area > 20;
    }
    return pieces;
}

/// Fails when a joint is moved in the tables but its part's box is not moved in the sheet, or cuts the drawing.
TEST_F(AnimalPuppetArt, ThePartsOfEachRigMakeItsWholePicture) {
    for (const AnimalPuppet& animal : AnimalPuppets) {
        Node scene;
        const Ref<Sprite> holder = holderOf(scene, animal.rig, 0);
        const Puppet puppet(*holder, animal.rig.parts({}));
        const Bitmap assembled = photoOf(*holder);
        // Only this second holder is stamped, so the first one in the same scene does not get into
        // the picture.
        const Bitmap whole = photoOf(*holderOf(scene, animal.rig, 255));

        int astray = 0;
        // Alpha may differ by up to 160 of 255, which leaves room for soft edges where parts meet;
        // fewer than 20 pixels may differ more.
        for (std::size_t i = 0; i < pixelsOf(whole).size(); ++i)
            astray += std::abs(pixelsOf(whole)[i].a - pixelsOf(assembled)[i].a) > 160;
        EXPECT_LT(astray, 20) << animal.rig.whole();
    }
}

TEST_F(AnimalPuppetArt, EachAnimalStaysInOnePieceAndOnTheLaptopsScreen) {
    constexpr float ScreenBottom = 305;
    constexpr float ScreenTop = 620;
    for (const AnimalPuppet& animal : AnimalPuppets) {
        const auto scene = std::make_shared<Node>();
        const Ref<Sprite> holder = holderOf(*scene, animal.rig, 0, animal.scale);
        const Puppet puppet(*holder, animal.rig.parts(animal.loops(engine::wait(0))));
        // Samples 32 * 0.25 = 8 seconds of movement.
        for (int step = 1; step <= 32; ++step) {
            SCOPED_TRACE(animal.rig.whole() + " at step " + std::to_string(step));
            scene->advanceTree(0.25);
            const Bitmap photo = photoOf(*holder);
            // Has to come before the height checks: one piece means that both searches find a
            // solid pixel to point at.
            ASSERT_EQ(piecesIn(photo), 1);

            const std::span pixels = pixelsOf(photo);
            // Rows count down from the top, so row 350 lies at holderY and row 100 at holderY +
            // 250. The forward search gives the highest solid pixel, the reverse one the lowest.
            const auto heightOf = [&](auto pixel) {
                return animal.holderY + Sheet.y - Ground - (&*pixel - pixels.data()) / photo.width;
            };
            ASSERT_LE(heightOf(std::find_if(pixels.begin(), pixels.end(), solid)), ScreenTop);
            ASSERT_GE(heightOf(std::find_if(pixels.rbegin(), pixels.rend(), solid)), ScreenBottom);
        }
    }
}

} // namespace
} // namespace playtest
