/*
 * Solves the slice puzzles by dragging pieces from the tray to their slots, on the animal, hexagon
 * and sixteen-piece screens. solve repeats one drag until loose finds nothing more in the tray,
 * and notes in placed what has been put down, which loose needs in order to tell a filled slot
 * from a piece. Further tests check a wrong drop, and compare the animals' slices with their whole
 * pictures pixel by pixel.
 */
#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"
#include "game/puzzles/AnimalSlices.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>

namespace playtest {
namespace {

using game::numbered;

template <class Base>
class Slicer : public Base {
protected:
    /// The pieces in the tray. A picture is there twice, as its slot and as its piece, and the slot is hidden until
    /// filled.
    std::vector<Seen> loose(const std::string& stem) const {
        std::vector<Seen> pieces = this->shown(stem);
        std::erase_if(pieces, [&](const Seen& piece) {
            // These endings mark pictures that share the stem but are not pieces. Placed ones are
            // left out because their filled slots are now visible and would pass for pieces in the
            // tray.
            return piece.picture.ends_with("_final.png") || piece.picture.ends_with("_frame.png") ||
                   piece.picture.ends_with("_Box.png") || std::ranges::count(placed, piece.picture) > 0;
        });
        return pieces;
    }

    Vec2 slotOf(const Seen& piece) const {
        const std::vector<Seen> both = this->all(piece.picture);
        // The slot is the copy that is still hidden, so this works only until the piece is placed.
        return std::ranges::find(both, false, &Seen::visible)->centre();
    }

    /// Places every piece, each thirty units off. The one that the screen picks need not be the one that was aimed at.
    void solve(const std::string& stem) {
        placed.clear();
        // The tray is read again on each round, so pieces that arrive after a first batch are
        // solved as well.
        for (this->wait(0.7); !loose(stem).empty(); this->wait(0.2)) {
            for (const Seen& piece : loose(stem))
                ASSERT_TRUE((Rect{{0, 0}, this->windowSize}.contains(piece.centre()))) << piece.picture;
            this->forget();
            this->down(loose(stem).front().centre());
            // Read after the finger goes down, since the piece picked up is then the last in the
            // list.
            const Seen picked = loose(stem).back();
            // The misses alternate, thirty units to the right for the first piece and to the left
            // for the second, so both sides of a slot are tried.
            this->up(slotOf(picked) + this->units(30) * Vec2(placed.size() % 2 == 0 ? 1 : -1, 0));
            ASSERT_TRUE(this->heard("puzzle_intersect.mp3")) << picked.picture;
            placed.push_back(picked.picture);
        }
        // Sounds are forgotten before each piece, so this one must have come with the last.
        ASSERT_EQ(this->timesHeard("done.mp3"), 1) << stem;
    }

    // Pictures put in their slots since solve last began; its size also picks the side of the next
    // miss.
    Names placed;
};

using Slices = Slicer<ScreenTest>;
using SlicesAtEverySize = Slicer<SizedScreenTest>;
AT_EVERY_SIZE(SlicesAtEverySize);

TEST_P(SlicesAtEverySize, AllTenAnimalsAreSolvedInTurn) {
    open("Animal_Shape");
    // The screen opens with the second animal, and the first comes after the tenth.
    for (const int animal : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) {
        // A failed assertion leaves only solve itself; this wrapper makes it end the test too.
        ASSERT_NO_FATAL_FAILURE(solve(numbered("Animal_Zigshaw_Slice_%d_", animal)));
        EXPECT_TRUE(shows(numbered("Animal_Zigshaw_Full_%d.png", animal)));
        wait(2);
    }
    // The ten animals follow one another on the same screen, whereas the hexagon shapes and the
    // sixteen-piece pictures each add a scene.
    EXPECT_EQ(stack().size(), 2);
}

TEST_P(SlicesAtEverySize, AllEightHexagonShapesAreSolvedAndBackLeadsDownThroughThem) {
    open("Hexa_Level_Screen");
    tapOn("hexa_Shape_Level_3.png");
    for (const int shape : {3, 4, 5, 6, 7, 8, 1, 2}) {
        const std::string stem = numbered("hexa_Shape_%d_", shape);
        placed.clear();
        EXPECT_EQ(loose(stem).size(), 3);
        ASSERT_NO_FATAL_FAILURE(solve(stem));
        EXPECT_FALSE(shows("Next_Btn.png"));
        wait(3);
        tapOn("Next_Btn.png");
    }
    // Nine scenes: the one opened from the level screen and one for each of the eight taps on the
    // next button.
    for (int scene = 0; scene < 9; ++scene) back();
    EXPECT_EQ(top(), "Hexa_Level_Screen");
}

TEST_P(SlicesAtEverySize, AllEightPicturesOfSixteenPiecesAreSolvedHalfByHalf) {
    open("Puzzle_16_Block");
    for (const int picture : {2, 3, 4, 5, 6, 7, 8, 1}) {
        const std::string stem = numbered("zigsaw_puzzle_%d_obj", picture);
        // Only half of the sixteen pieces are in the tray at first. The rest must come within the
        // short wait after the eighth, or solve would stop there with eight placed.
        EXPECT_EQ(shown(stem).size(), 8);
        ASSERT_NO_FATAL_FAILURE(solve(stem));
        EXPECT_EQ(placed.size(), 16);
        wait(1.5);
    }
    EXPECT_EQ(stack().size(), 10);
}

TEST_F(Slices, APieceDroppedOnAnotherSlotGoesBackSilentlyAtItsTraySize) {
    open("Hexa_Scareen_1");
    wait(1);
    const Seen piece = find("hexa_Shape_1_2.png");
    forget();
    down(piece.centre());
    EXPECT_GT(find(piece.picture).box.size.x, piece.box.size.x);
    // Held over the slot of another piece, which brightens the shape without accepting the drop.
    move(slotOf(find("hexa_Shape_1_3.png")));
    wait(0.5);
    EXPECT_EQ(find("hexa_Shape_1.png").opacity, 160);

    up(slotOf(find("hexa_Shape_1_3.png")));
    // The full list is compared, so the sound of a fitting piece would fail here.
    EXPECT_EQ(sounds(), Names{"part_put_sound.mp3"});
    EXPECT_EQ(find(piece.picture).box.origin, piece.box.origin);
    EXPECT_EQ(find("hexa_Shape_1.png").opacity, 100);
}

/// Fails when a drawing is moved off a slot point, which leaves that piece a crumb, or when the cut leaves a gap.
TEST_F(Slices, EachAnimalsPiecesAreBigEnoughToSeeAndCloseToItsWholePicture) {
    const auto photograph = [](const std::vector<std::pair<std::string, Vec2>>& parts) {
        engine::Canvas canvas({700, 640});
        // Shifted by 50 on both axes to leave a margin around the picture on the canvas.
        for (const auto& [picture, at] : parts) canvas.stamp(engine::Sprite(picture), std::vector{at + 50.0f});
        return canvas.pixels();
    };
    const auto differences = [](const engine::Bitmap& a, const engine::Bitmap& b) {
        int count = 0;
        // Only alpha is compared, and by a wide step out of 255, so soft edges along the cuts
        // don't count.
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) count += std::abs(a.at(x, y).a - b.at(x, y).a) > 160;
        return count;
    };
    const engine::Bitmap nothing = photograph({});
    for (int animal = 1; const game::AnimalSlices& slices : game::SlicedAnimals) {
        std::vector<std::pair<std::string, Vec2>> parts;
        for (const Vec2 slot : slices.slots) {
            parts.emplace_back(numbered("Animal_Zigshaw_Slice_%d_%d.png", animal, static_cast<int>(parts.size()) + 1),
                               slot);
            // Against the empty canvas, the difference is the piece's own solid area, which must
            // exceed 1600 pixels.
            EXPECT_GT(differences(photograph({parts.back()}), nothing), 40 * 40) << parts.back().first;
        }
        // The number is raised only after its use here, so the slices above and the whole picture
        // belong to the same animal.
        const std::string whole = numbered("Animal_Zigshaw_Full_%d.png", animal++);
        EXPECT_LT(differences(photograph(parts), photograph({{whole, game::AnimalCentre}})), 20) << whole;
    }
}

} // namespace
} // namespace playtest
