/*
 * Checks three sung rhymes: the arrows and home button that link them, a menu that unfolds beside
 * the home button, and what moves or changes as each song runs. The timed tests open a rhyme
 * through a fixture that remembers the moment of opening, then compare pictures, texts and sounds
 * at set times from there. Times in their tables are therefore seconds since the opening and have
 * to rise.
 */
#include "engine/Stage.h"
#include "tests/support/ScreenTest.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace playtest {
namespace {

const std::string TwinkleSong = "Twinkle Twinkle Full Mix w cheer.mp3";
const std::string FarmSong = "Old MacDonald had a farm E I E I O.mp3";
const std::string Click = "10 - tools selcet.mp3";

class Rhymes : public ScreenTest {
protected:
    void sing(const std::string& rhyme) {
        open(rhyme);
        openedAt = time();
        forget();
    }
    // Waiting for a moment rather than a length keeps delays from adding up: after 6, asking for
    // 13 waits 7.
    void waitTill(double seconds) { wait(openedAt + seconds - time()); }

private:
    double openedAt = 0;
};

using RhymesAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(RhymesAtEverySize);

TEST_P(RhymesAtEverySize, TheArrowsLeadThroughAllThreeAndHomeLeavesThemAll) {
    // Songs and clicks are expected below even with this setting off.
    engine::stage().settings.setBool("SoundOn", false);
    open("Twinckle_LittleStar");
    EXPECT_EQ(recorded("music").back(), TwinkleSong);
    forget();

    // The first two screens have their back arrow at 995 and the forward one at 1075; the last has
    // them at 45 and 125. Steps one and four hit an arrow that leads nowhere.
    const struct {
        Vec2 arrow;
        const char* leadsTo;
    } steps[] = {{{995, 50}, "Twinckle_LittleStar"}, {{1075, 50}, "OldmacDonal"}, {{1075, 50}, "Joney_Joney"},
                 {{125, 50}, "Joney_Joney"},         {{45, 50}, "OldmacDonal"},   {{995, 50}, "Twinckle_LittleStar"}};
    for (const auto& step : steps) {
        tap(design(step.arrow));
        EXPECT_EQ(top(), step.leadsTo);
    }
    // The bottom screen, the first rhyme and one more for each of the four working arrows, going
    // back included.
    EXPECT_EQ(stack().size(), 6u);
    EXPECT_EQ(sounds(), Names(4, Click)) << "a grey arrow is silent";
    EXPECT_EQ(recorded("music"), (Names{FarmSong, "jonyjony.mp3", FarmSong, TwinkleSong}));
    EXPECT_EQ(recorded("host"), Names(4, "BannerShow_Header"));

    forget();
    tapOn("Level_Screennext_button.png");
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
    EXPECT_EQ(recorded("music-stop").size(), 1u);
    EXPECT_EQ(recorded("music"), Names{});
}

TEST_P(RhymesAtEverySize, TheSailsStayOnTheMillAndTheFanMenuOutOfReach) {
    open("OldmacDonal");
    EXPECT_NEAR(find("Rymes_2_house_fan").centre().x, find("Rymes_2_windmill").centre().x, 1);
    const auto inWindow = [&](const Seen& button) { return button.box.meets({{0, 0}, windowSize}); };
    EXPECT_EQ(std::ranges::count_if(shown("bt_Back"), inWindow), 2);
}

TEST_F(Rhymes, TheFanMenuOpensAndClosesForAFingerThatCouldReachIt) {
    sing("OldmacDonal");
    // The last match opens the menu, and a simulated tap reaches it even outside the window.
    tap(shown("bt_Back").back().centre());
    wait(1.3);
    EXPECT_EQ(find("Level_Screennext_button").centre(), Vec2(130, 500));
    tap({300, 500});
    tap({385, 500});
    EXPECT_EQ(recorded("host"), (Names{"RateGame", "Share"}));

    tap({45, 500});
    wait(1.6);
    EXPECT_EQ(find("Level_Screennext_button").centre(), Vec2(45, 500));
    tap({1075, 50});
    EXPECT_EQ(top(), "Joney_Joney");
}

TEST_F(Rhymes, TheStarsChangePlacesInACycleOfEightSteps) {
    constexpr std::array<Vec2, 4> Places{{{125, 345}, {415, 425}, {535, 145}, {250, 130}}};
    sing("Twinckle_LittleStar");
    for (int step = 0; const std::string order : {"BCDA", "DABC", "CDAB", "CDAB", "DABC", "BCDA", "ABCD", "ABCD"}) {
        // Samples fall at 6, 13, 20 and so on to 55 seconds. In BCDA the first star is at place B,
        // (415, 425), and the last at A.
        waitTill(7 * step++ + 6);
        const std::vector<Seen> eyes = shown("Twinkle_eye");
        for (std::size_t star = 0; star < Places.size(); ++star)
            EXPECT_LT(glm::distance(eyes.at(star).centre(), Places[order[star] - 'A']), 1) << order << step;
    }
}

TEST_F(Rhymes, EachFarmVerseComesWithTheSongAndHasItsOwnAnimalsNoise) {
    const struct {
        double from, to;
        const char* animals;
        const char* noise;
    } verses[] = {{0.2, 19.8, "some ducks", "With a quack quack here"},
                  {20.2, 44.8, "some pigs", "With an oink oink here"},
                  {45.2, 69.8, "some sheep", "With a baa baa here"},
                  {70.2, 125, "some chicks", "With a cluck cluck here"}};
    sing("OldmacDonal");
    for (const auto& verse : verses) {
        // Verses change at about 20, 45 and 70 seconds; probing 0.2 seconds either side pins each
        // change down.
        for (const double moment : {verse.from, verse.to}) {
            waitTill(moment);
            const std::string words = texts().at(0);
            EXPECT_NE(words.find(verse.animals), std::string::npos) << words;
            EXPECT_NE(words.find(verse.noise), std::string::npos) << words;
        }
    }
}

TEST_F(Rhymes, JohnyGoesThroughHisPosesWhileTheCarHootsAtTheFarEnd) {
    const std::string hand = "johny_poems_right_";
    const struct {
        double at;
        const char* first;
        const char* second;
        bool mouthShut;
        int hoots;
    } moments[] = {{4.3, "downhannd", "downhannd", false, 0},     {5.2, "hand_up", "hand_up", false, 1},
                   {8.7, "hand_up", "hand_on_nmouth", true, 1},   {11.8, "hand_up", "hand_on_nmouth", true, 1},
                   {12.3, "hand_on_nmouth", "hand_up", false, 1}, {15.8, "downhannd", "downhannd", false, 2}};
    sing("Joney_Joney");
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.at);
        waitTill(moment.at);
        Names hands;
        // Both hands share the prefix, and the list order tells the first from the second.
        for (const Seen& each : shown(hand)) hands.push_back(each.picture);
        EXPECT_EQ(hands, (Names{hand + moment.first + ".png", hand + moment.second + ".png"}));
        EXPECT_EQ(shows("johny_poems_lips_4"), moment.mouthShut);
        // The record is not cleared between moments, so the hoots add up: the second falls between
        // 12.3 and 15.8.
        EXPECT_EQ(timesHeard("Latest_Voice_Toy_3.mp3"), moment.hoots);
    }
}

} // namespace
} // namespace playtest
