/*
 * Solves the swap puzzle by where its pieces lie. The picture's stem gives the names of the pieces
 * and of the whole picture, whose box is divided into nine cells, and a flick from a piece to a
 * cell swaps two pieces. begin has to run before waitForClock, as it notes when the scene opened.
 * The tests cover a full run of ten pictures, the clock, hints, and swaps made in quick succession
 * or at the last moment.
 */
#include "game/app/Basics.h"
#include "game/app/Progress.h"
#include "tests/support/ScreenTest.h"

#include <set>

namespace playtest {
namespace {

/// Plays the board as a child sees it: by where the pieces lie under the frame.
template <class Base>
class Swapper : public Base {
protected:
    void begin() {
        this->open("PuzzleScene");
        // Noted before the wait, so clock times count from the opening itself.
        opened = this->time();
        this->wait(1.1);
    }

    void waitForClock(double seconds) { this->wait(opened + seconds - this->time()); }

    std::string stem() const {
        // Searches the whole tree and not just what is shown, because the full picture is hidden
        // except during a hint.
        for (const Seen& node : this->tree())
            if (node.picture.ends_with("_Full.png")) return node.picture.substr(0, node.picture.find('_'));
        return {};
    }

    Vec2 piece(int number) const { return this->find(stem() + game::numbered("_Part_%d", number)).centre(); }

    // Cells run from 1 at the top left to 9 at the bottom right, with y pointing up. Cell 1 lies a
    // third of the size left of and above the centre, cell 5 on the centre, and cell 6 a third to
    // the right.
    Vec2 cell(int number) const {
        const Rect whole = this->all(stem() + "_Full").front().box;
        return whole.centre() + whole.size / 3.0f * Vec2((number - 1) % 3 - 1, 1 - (number - 1) / 3);
    }

    bool liesOn(int number, int cellNumber) const {
        // A piece counts as lying on a cell when its centre is within ten pixels of the cell's
        // centre on both axes.
        return Rect{cell(cellNumber) - 10.0f, Vec2(20)}.contains(piece(number));
    }

    void flick(Vec2 from, Vec2 to) {
        this->down(from);
        this->move(to);
        this->up(to);
    }

    /// Returns right after the last swap. The drops are well off the cells' centres.
    void solve() {
        // One pass is enough: the swap that brings a piece home sends the other piece to a cell
        // not yet settled, so the cells already done stay right.
        for (int number = 1; number <= 9; ++number) {
            if (liesOn(number, number)) continue;
            // Waits before a swap and not after it, so that callers can time what follows from the
            // last drop.
            this->wait(0.55);
            flick(piece(number), cell(number) + Vec2(this->units(110), this->units(-60)));
        }
    }

    /// Leaves the board one swap from solved, and returns the two cells to swap.
    std::pair<Vec2, Vec2> solveAllButOne() {
        // Needs an unsolved board. Each swap brings one piece home, or two when they lie on each
        // other's cells, so the count of stray pieces can't skip two: from three it falls to two,
        // from four to three or two. Two strays must lie on each other's cells.
        for (;; this->wait(0.55)) {
            std::vector<int> astray;
            for (int number = 1; number <= 9; ++number)
                if (!liesOn(number, number)) astray.push_back(number);
            if (astray.size() == 2) return {cell(astray[0]), cell(astray[1])};
            flick(piece(astray[0]), cell(astray[0]));
        }
    }

    double opened = 0;
};

using SwapPuzzle = Swapper<ScreenTest>;
using SwapPuzzleAtEverySize = Swapper<SizedScreenTest>;
AT_EVERY_SIZE(SwapPuzzleAtEverySize);

TEST_P(SwapPuzzleAtEverySize, TenDifferentPicturesAreSolvedByTouch) {
    game::isReplay = 1; // A replayed picture counts as one of the ten, whatever another activity left as its number.
    game::Puzzle_Index = 26;
    begin();

    std::set<std::string> seen;
    // Stops at nine because the format below writes a leading zero; the tenth picture ends the
    // level and is checked after the loop.
    for (int solved = 1; solved < 10; ++solved) {
        seen.insert(stem());
        solve();
        forget();
        // Together with the next wait this brackets the card: not there 3.4 seconds after the last
        // swap, there after 5.
        wait(3.4);
        EXPECT_FALSE(shows("puzzell_complete"));
        wait(1.6);
        ASSERT_TRUE(shows("puzzell_complete")) << stem();
        EXPECT_EQ(texts().back(), game::numbered("0%d/10", solved));
        EXPECT_EQ(recorded("particles"), Names(2, "endPart.plist"));
        EXPECT_TRUE(heard("Level_Finish.mp3"));
        tapOn("nextBtn");
        EXPECT_FALSE(shows("Level_Alert_Task"));
        wait(1.1);
    }
    seen.insert(stem());
    EXPECT_EQ(seen.size(), 10u);

    solve();
    forget();
    // Longer than the two minutes on the clock, so a clock still running after the win would show
    // in the reading or bring up a second card.
    wait(130);
    EXPECT_TRUE(shows("level_complete"));
    EXPECT_EQ(shown("Level_Alert_Task").size(), 1u);
    EXPECT_EQ(texts(), (Names{"02:00", "10/10"}));
    EXPECT_EQ(timesHeard("cheer_star.mp3"), 1);
    EXPECT_EQ(timesHeard("Level_Finish.mp3"), 2);
    tapOn("nextBtn");
    frame();
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
}

TEST(SwapPuzzleOnALaptop, IsNotLiftedOutOfTheWindow) {
    Playtest game({.size = {1366, 768}});
    game.open("PuzzleScene");
    for (const Seen& node : game.tree())
        EXPECT_TRUE(node.picture.find("_Part_") == std::string::npos || node.box.top() <= 768) << node.picture;
}

TEST_F(SwapPuzzle, TheClockRunsOutAndRestartReplaysThePicture) {
    begin();
    const std::string picture = stem();
    // The reading is 121 less the whole seconds since the opening: 69 seconds, or 01:09, at 52.
    // The added half second keeps the check away from the tick.
    const std::pair<double, std::string> readings[]{{1, "02:00"},  {2, "01:59"},  {52, "01:09"},
                                                    {61, "01:00"}, {62, "00:59"}, {120, "00:01"}};
    for (const auto& [seconds, text] : readings) {
        waitForClock(seconds + 0.5);
        EXPECT_EQ(texts().front(), text);
    }

    const Vec2 start = piece(1);
    down(start);
    move(cell(1));
    // The last reading was taken at 120.5 seconds, so time runs out here while the finger still
    // carries the piece.
    wait(1.5);
    up(cell(1));
    EXPECT_TRUE(shows("time_out"));
    EXPECT_LT(std::abs(piece(1).x - start.x) + std::abs(piece(1).y - start.y), 1) << "the carried piece goes back";

    back();
    tapOn("Level_Screennext_button");
    tapOn("refreshBtn");
    // Just one scene was added, by the restart: neither back nor the next button led anywhere from
    // the time-out card.
    EXPECT_EQ(stack(), (Names{"ChooseBunch", "PuzzleScene", "PuzzleScene"}));
    EXPECT_EQ(stem(), picture);
    EXPECT_EQ(texts(), (Names{"02:00", "00/10"}));
    EXPECT_EQ(game::isReplay, 0);
}

TEST_F(SwapPuzzle, NothingMovesDuringAHintOrOnADropThatMeetsNoOtherPiece) {
    begin();
    const Vec2 start = piece(1);
    tap(start);
    flick(start, start + 30.0f);
    flick(start, {20, 20});
    tapOn("Hints");
    wait(1.8);
    EXPECT_TRUE(shows(stem() + "_Full"));
    // This flick comes during the hint and must do nothing. The same flick after the hint swaps,
    // which shows that the hint was what blocked it.
    flick(start, cell(1));
    wait(0.3);
    EXPECT_FALSE(shows(stem() + "_Full"));
    EXPECT_EQ(piece(1), start);

    flick(start, cell(1));
    EXPECT_TRUE(liesOn(1, 1));
}

TEST_F(SwapPuzzle, QuickSwapsCountThePictureOnce) {
    begin();
    const auto [a, b] = solveAllButOne();
    Vec2 other = cell(1);
    // Finds a cell that is neither of the two. Comparing exactly works because all of them come
    // from cell().
    for (int number = 2; other == a || other == b; ++number) other = cell(number);

    // The check of the first swap lets the third begin, and those of the second and third both find the picture whole.
    flick(a, other);
    wait(0.3);
    // Undoes the swap before it, so the board is again one swap from solved when the third begins.
    flick(a, other);
    wait(0.15);
    flick(a, b);
    wait(5);
    EXPECT_EQ(timesHeard("done.mp3"), 1);
    EXPECT_EQ(texts().back(), "01/10");
    EXPECT_EQ(shown("Level_Alert_Task").size(), 1u);
}

TEST_F(SwapPuzzle, AWinningSwapInTheLastMomentWins) {
    begin();
    const auto [a, b] = solveAllButOne();
    // The clock still reads 00:01 here, and the wait after the swap runs past its end.
    waitForClock(120.8);
    flick(a, b);
    wait(5);
    EXPECT_TRUE(shows("puzzell_complete"));
    EXPECT_FALSE(shows("time_out"));
}

} // namespace
} // namespace playtest
