/*
 * Plays a card-matching game through its levels. Cards lie face up for a short preview, so the
 * helpers note their places from the pictures then and wait until they are turned down; the tests
 * afterwards tap those places to make right or wrong pairs. The level is a global and the theme a
 * stored setting, so a test that needs a certain one writes it before opening the screen.
 */
#include "engine/Stage.h"
#include "game/app/Progress.h"
#include "tests/support/ScreenTest.h"

#include <map>
#include <set>

namespace playtest {
namespace {

const std::string Face = "Memorie_Match_Game_Object_";

using Pairs = std::vector<std::vector<Vec2>>;

/// The places of the cards, by picture, as a child who looks at the preview would remember them.
Pairs remember(const std::vector<Seen>& faces) {
    // The map sorts by picture name, so the numbering of the pairs follows the names and not the
    // layout.
    std::map<std::string, std::vector<Vec2>> places;
    for (const Seen& face : faces) places[face.picture].push_back(face.centre());
    Pairs pairs;
    for (const auto& entry : places) pairs.push_back(entry.second);
    return pairs;
}

class Memory : public ScreenTest {
protected:
    Pairs deal(int level) {
        game::Memory_Level = level;
        open("Memory_Screen");
        // The faces have to be read before the wait, which outlasts the preview.
        Pairs pairs = remember(shown(Face));
        wait(2.4);
        forget();
        return pairs;
    }
};

using MemoryAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(MemoryAtEverySize);

TEST_P(MemoryAtEverySize, FindingEveryPairLeadsThroughThreeLevelsAndRoundAgain) {
    open("Memory_Screen");
    for (const std::size_t pairCount : {2, 3, 6}) {
        const Pairs pairs = remember(shown(Face));
        ASSERT_EQ(pairs.size(), pairCount);
        wait(2.4);
        ASSERT_FALSE(shows(Face));

        forget();
        for (const auto& pair : pairs) {
            // Checked before each pair, so the cheer cannot have come while one was still missing.
            EXPECT_FALSE(heard("cheer_star.mp3"));
            for (const Vec2 card : pair) tap(card);
            wait(1);
        }
        EXPECT_EQ(shown(Face).size(), 2 * pairCount);
        const std::size_t depth = stack().size();
        ASSERT_TRUE(waitUntil([&] { return stack().size() > depth; }, 3));
        EXPECT_EQ(timesHeard("cheer_star.mp3"), 1);
        EXPECT_EQ(recorded("particles").back(), "particle_MemoryComp.plist");
        EXPECT_EQ(recorded("vibrate"), Names{});
    }
    // After the 12 cards of level three, 4 again mean level one.
    EXPECT_EQ(shown(Face).size(), 4u);
    wait(2.4);
    tapOn("Level_Screennext_button.png");
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
}

TEST_F(Memory, TapsDoNothingDuringThePreview) {
    open("Memory_Screen");
    forget();
    wait(1.5);
    tapOn(Face);
    tapOn("Level_Screennext_button.png");
    EXPECT_EQ(sounds(), Names{});
}

TEST_F(Memory, AWrongPairBuzzesAndTurnsBackBeforeTheNextTry) {
    const Pairs pairs = deal(2);
    tap(pairs[0][0]);
    // A second tap on the open card must not count as a try. Four taps give two flips and one
    // buzz, as the last tap falls before the wrong pair has turned back.
    tap(pairs[0][0]);
    tap(pairs[1][0]);
    wait(1.9);
    tap(pairs[2][0]);
    EXPECT_EQ(shown(Face).size(), 2u);
    EXPECT_EQ(sounds(), (Names{"FlipCard.mp3", "FlipCard.mp3", "C_sound1.mp3"}));
    EXPECT_EQ(recorded("vibrate").size(), 1u);

    wait(0.7);
    EXPECT_FALSE(shows(Face));
    for (const Vec2 card : pairs[0]) tap(card);
    EXPECT_TRUE(heard("fix_success.mp3"));
}

TEST_F(Memory, AThirdFingerTurnsNoThirdCardAndAnyLiftJudgesThePair) {
    const Pairs pairs = deal(2);
    down(pairs[0][0], 0);
    down(pairs[0][1], 1);
    down(pairs[1][0], 2);
    wait(1);
    EXPECT_EQ(shown(Face).size(), 2u);
    EXPECT_FALSE(heard("fix_success.mp3"));

    // This finger turned no card, yet its lift has the open pair judged.
    up(pairs[1][0], 2);
    up(pairs[0][0], 0);
    EXPECT_EQ(recorded("particles"), Names(2, "dec.plist"));
}

TEST_F(Memory, LeavingDuringTheCheerStillCountsTheLevel) {
    for (const auto& pair : deal(1)) {
        for (const Vec2 card : pair) tap(card);
        wait(1);
    }
    back();
    wait(4);
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
    open("Memory_Screen");
    // Six cards are level two.
    EXPECT_EQ(shown(Face).size(), 6u);
}

TEST_F(Memory, SevenDealsShowSevenSetsWithEveryCardInAPlaceOfItsOwn) {
    const struct {
        int level;
        std::size_t cards;
    } cases[] = {{1, 4}, {2, 6}, {3, 12}, {-5, 4}, {99, 12}};
    for (const auto& each : cases) {
        game::Memory_Level = each.level;
        game::arr_Load.clear();
        // Sets collapse duplicates: two cards in one spot would lower the count of places, and a
        // deal repeated within seven rounds the count of sets. Level -5 deals like 1, and 99 like
        // 3.
        std::set<std::set<std::string>> sets;
        for (int round = 0; round < 7; ++round) {
            open("Memory_Screen");
            std::set<std::string> pictures;
            std::set<std::pair<float, float>> places;
            for (const Seen& face : shown(Face)) {
                pictures.insert(face.picture);
                places.emplace(face.centre().x, face.centre().y);
            }
            EXPECT_EQ(places.size(), each.cards);
            EXPECT_EQ(pictures.size(), each.cards / 2);
            sets.insert(pictures);
        }
        EXPECT_EQ(sets.size(), 7u) << each.level;
    }
}

TEST_F(Memory, AStoredThemeMovesOnWithTheFirstLevelOnly) {
    const struct {
        int stored, level, worn, storedAfter;
    } cases[] = {{0, 1, 1, 0}, {1, 1, 2, 2}, {3, 1, 1, 1}, {3, 3, 3, 3}, {8, 2, 1, 8}};
    // At level 1 a stored 1 becomes 2 and 3 wraps to 1, while 0 stays and wears theme 1. At level
    // 3 the stored 3 is worn unchanged; 8 falls back to theme 1 but is kept.
    for (const auto& each : cases) {
        engine::stage().settings.setInt("MemoryTheam", each.stored);
        deal(each.level);
        EXPECT_TRUE(shows("Memorie_Match_Game_T_" + std::to_string(each.worn) + "_C_1")) << each.stored;
        EXPECT_EQ(engine::stage().settings.getInt("MemoryTheam"), each.storedAfter);
    }
}

} // namespace
} // namespace playtest
