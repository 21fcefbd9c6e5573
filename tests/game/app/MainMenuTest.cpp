/*
 * Plays the title screen as a child would, with taps, waits and the back key, and compares the
 * sounds, host calls and scene stack that follow. Tests on the sized fixture run once per window
 * size; the others run at one size.
 */
#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

using Title = ScreenTest;
using TitleAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(TitleAtEverySize);

TEST_P(TitleAtEverySize, BothMusiciansPlayAndThePlayButtonOpensTheChooser) {
    wait(2);
    EXPECT_EQ(sounds(), Names{"intro_For_Title.mp3"});

    forget();
    tapOn("Boy_Img_boy_face.png");
    // The boy's five notes must all have begun within these 1.1 seconds, or the girl's would mix
    // with them in the list below.
    wait(1.1);
    tapOn("Girl_Img_splashgirlboy.png");
    wait(1);
    EXPECT_EQ(sounds(), (Names{"Music_1_Key_1.mp3", "Music_1_Key_2.mp3", "Music_1_Key_3.mp3", "Music_1_Key_4.mp3",
                               "Music_1_Key_5.mp3", "Music_8_Key_1.mp3", "Music_8_Key_2.mp3", "Music_8_Key_3.mp3",
                               "Music_8_Key_4.mp3", "Music_8_Key_5.mp3"}));

    tapOn("BT_play.png");
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
    EXPECT_EQ(recorded("music"), Names{"BGSound_Level.mp3"});
}

TEST_F(Title, AMusicianIgnoresTapsUntilTheTuneHasDiedAway) {
    wait(2);
    tapOn("Boy_Img_boy_face.png");
    wait(2);
    tapOn("Boy_Img_boy_face.png");
    EXPECT_EQ(timesHeard("Music_1_Key_1.mp3"), 1);

    // The refused tap at 2 seconds must not restart the lock, which ends before 2.3 seconds.
    wait(0.3);
    tapOn("Boy_Img_boy_face.png");
    EXPECT_EQ(timesHeard("Music_1_Key_1.mp3"), 2);
}

TEST_F(Title, TheLikeButtonAsksTheHostAndTheBackKeyEndsTheGame) {
    forget();
    tapOn("bt_like.png");
    EXPECT_EQ(recorded("host"), Names{"RateGame"});

    back();
    EXPECT_EQ(events.back().kind, "end");
    EXPECT_EQ(stack(), Names{});
}

TEST_P(TitleAtEverySize, TheSplashLeadsToTheTitleWhateverTheChildDoes) {
    open("LoadingScreen");
    tapOn("Title.png");
    back();
    wait(2.3);
    EXPECT_EQ(top(), "LoadingScreen");
    // The splash therefore ends between 2.3 and 2.6 seconds after the tap and the back key.
    wait(0.3);
    EXPECT_EQ(stack(), (Names{"ChooseBunch", "LoadingScreen", "MainMenu"}));
}

} // namespace
} // namespace playtest
