/*
 * Opens four laptop boards in turn from the chooser, compares the host calls and music stops that
 * each causes, and goes back by the home button.
 */
#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

using LaptopBoards = ScreenTest;

TEST_F(LaptopBoards, EachTellsTheHostAndTreatsTheMusicInItsOwnWayAndHomeLeadsBack) {
    const struct {
        const char* screen;
        Names host;
        bool stopsMusic;
    } boards[]{
        {"PlayArea", {"BannerHide", "IntertialCall"}, true},
        {"Vehicle_Screen", {"BannerHide", "IntertialCall"}, false},
        {"Number_11_To_100", {"BannerHide"}, false},
        {"PlayAreaBalloon", {"BannerHide"}, false},
    };
    open("ChooseBunch");
    for (const auto& board : boards) {
        SCOPED_TRACE(board.screen);
        forget();
        open(board.screen);
        EXPECT_EQ(recorded("host"), board.host);
        EXPECT_EQ(!recorded("music-stop").empty(), board.stopsMusic);

        wait(0.4);
        tapOn("Level_Screennext_button.png");
        // The way home takes time, and the next board must start from the chooser, so a failure
        // ends the test.
        ASSERT_TRUE(waitUntil([&] { return top() == "ChooseBunch"; }));
    }
}

} // namespace
} // namespace playtest
