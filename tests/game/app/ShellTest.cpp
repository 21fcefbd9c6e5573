/*
 * Checks what the screens share: settings read at launch, the order of praise sounds, the mapping
 * of points to windows, the way back to the chooser and draws without repeats. The launch and
 * praise tests start their own games through heardWith, each on a fresh data folder, while the
 * placement test builds a game per window size. Only the tests on the Shell fixture use the game
 * that ScreenTest provides.
 */
#include "tests/support/ScreenTest.h"

#include "engine/Stage.h"
#include "game/app/CommanClass.h"
#include "game/app/NoRepeatHistory.h"
#include "game/app/SceneLayer.h"
#include "game/app/SceneManager.h"
#include "tools/playtest/TemporaryFolder.h"

#include <algorithm>
#include <fstream>

using namespace game;

namespace playtest {
namespace {

using Shell = ScreenTest;

/// What is heard in a run that starts from these settings and does that.
Names heardWith(const std::string& settings, const std::string& kind, const std::function<void(Playtest&)>& play) {
    // Declared before the game, so the folder outlives it. The unnamed stream on the next line
    // closes at its semicolon, which puts the settings on disk before the game starts.
    const TemporaryFolder data;
    std::ofstream(data.path() + "/settings.json") << settings;
    Playtest game({.dataFolder = data.path()});
    play(game);
    Names names;
    for (const Event& event : game.events)
        if (event.kind == kind) names.push_back(event.name);
    return names;
}

TEST(Launch, SwitchesMusicOnUnlessTheHostHasSettledIt) {
    const auto visitChooser = [](Playtest& game) { game.open("ChooseBunch"); };
    EXPECT_EQ(heardWith(R"({"SoundOn": false})", "music", visitChooser),
              (Names{"BGSound_Welcome.mp3", "BGSound_Welcome.mp3", "BGSound_Level.mp3", "BGSound_Level.mp3"}));
    // FirstSound marks SoundOn as settled, so the false is kept and no music is heard.
    EXPECT_EQ(heardWith(R"({"SoundOn": false, "FirstSound": true})", "music", visitChooser), Names{});
}

TEST(Praise, GoesOnWhereTheLastRunStoppedAndStartsOverFromNonsense) {
    const auto praise = [](Playtest&) {
        for (int i = 0; i < 4; ++i) CommanClass::OnRandomSound();
    };
    // Praise alternates between a voice and fix_success.mp3. Voice 4 is the last one, so the next
    // voice wraps round to Awesome.wav, the one that a fresh count begins with.
    EXPECT_EQ(heardWith(R"({"randomSound": 1, "randomSound1": 4})", "sound", praise),
              (Names{"fix_success.mp3", "Youdidagreatjob.wav", "fix_success.mp3", "Awesome.wav"}));
    // Steps run from 0 to 4; -1, 5 and the largest int are all taken as 0.
    for (const std::string step : {"-1", "5", "2147483647"})
        EXPECT_EQ(heardWith(R"({"randomSound1": )" + step + "}", "sound", praise),
                  (Names{"Awesome.wav", "fix_success.mp3", "Perfect.wav", "fix_success.mp3"}));
}

TEST(Placement, EachFormMapsToTheWindowInItsOwnWay) {
    struct Blank : SceneLayer {
        bool setUp() override { return true; }
    };
    // For the window of 1024 by 768, stretching scales each axis by itself: 568 * 1024 / 1136 =
    // 512 and 360 * 768 / 640 = 432. Centring uses the smaller ratio for both, so the height
    // becomes 360 * 0.9014 = 324.5, and the fishing place lies 150 above that.
    const struct {
        Vec2 window, stretched, centred, fishing, countingChooser;
    } cases[] = {
        {{1136, 640}, {568, 360}, {568, 360}, {568, 360}, {568, 360}},
        {{2272, 1024}, {1136, 576}, {1136, 576}, {1152.8f, 576}, {1236, 506}},
        {{1136, 960}, {568, 540}, {568, 360}, {568, 360}, {568, 540}},
        {{1536, 864}, {768, 486}, {768, 486}, {768.1f, 486}, {768, 486}}, // No room for the tablets' lift.
        {{1024, 768}, {512, 432}, {512, 324.5f}, {512, 474.5f}, {612, 362}},
    };
    for (const auto& expected : cases) {
        const Playtest game({.size = expected.window});
        const Ref<SceneLayer> screen = SceneLayer::create<Blank>();
        const Vec2 point{568, 360};
        for (const auto& [found, wanted] : {std::pair(screen->GetPositionMin(point), expected.stretched),
                                            {screen->centred(point), expected.centred},
                                            {screen->fishingPlace(point), expected.fishing},
                                            {screen->countingChooserPlace(point), expected.countingChooser}}) {
            EXPECT_NEAR(found.x, wanted.x, 0.05) << expected.window.x;
            EXPECT_NEAR(found.y, wanted.y, 0.05) << expected.window.x;
        }
    }
}

TEST_F(Shell, GoingBackPopsEverySceneSilencesItAndAllowsOneMoreInterstitial) {
    open("LoadingScreen");
    open("LoadingScreen");
    // The second call must not reach the host; only the return to the chooser opens the gate
    // again, which makes two requests out of three calls.
    InterstitialGate();
    InterstitialGate();
    SceneManager::OnChooseBunch();
    EXPECT_EQ(stack().size(), 3) << "until the host answers";
    frame();
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
    EXPECT_EQ(recorded("sounds-stop").size(), 1);
    EXPECT_EQ(recorded("music").back(), "BGSound_Level.mp3");

    InterstitialGate();
    EXPECT_EQ(std::ranges::count(recorded("host"), "IntertialCall"), 2);
}

TEST_F(Shell, NoValueIsDrawnAgainBeforeAllHaveBeen) {
    // One history serves all twenty cycles, so a value left over from one cycle would show up as a
    // duplicate in the next.
    NoRepeatHistory history(4);
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<int> drawn(4);
        std::ranges::generate(drawn, [&] { return history.drawFromOne(); });
        EXPECT_TRUE(std::ranges::is_permutation(drawn, std::vector{1, 2, 3, 4}));
    }
}

} // namespace
} // namespace playtest
