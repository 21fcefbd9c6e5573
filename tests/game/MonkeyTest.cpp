/*
 * Lets a seeded monkey play each screen of the tour and then asks whether it can still find the
 * chooser and whether any asset was missing. `expectSurvival` does this for every test here; the
 * tests differ in what they prepare: window sizes, absurd stored settings, or odd values in the
 * shared globals.
 */
#include "tests/support/ScreenTest.h"

#include "tools/playtest/Monkey.h"
#include "tools/playtest/Names.h"
#include "tools/playtest/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

namespace playtest {

// Stands outside the unnamed namespace so that GoogleTest finds it by the type's own namespace.
void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.name(); }

namespace {

long fromEnvironment(const char* variable, long otherwise) {
    // An unset variable gives `otherwise`, but one that is set to something other than a number
    // gives 0.
    const char* value = std::getenv(variable);
    return value ? std::strtol(value, nullptr, 10) : otherwise;
}

void expectSurvival(Playtest& game, const Visit& visit, std::uint32_t seed, long eventCount) {
    Monkey monkey(game, seed);
    monkey.play(visit, eventCount);
    EXPECT_TRUE(monkey.findChooser()) << "stuck on " << game.stack().back();
    for (const Event& event : game.events) EXPECT_NE(event.kind, "missing") << event.name;
}

using Toddler = testing::TestWithParam<Visit>;
INSTANTIATE_TEST_SUITE_P(, Toddler, testing::ValuesIn(tour()));

// For a longer or another run, set MONKEY_EVENTS (for each screen and size) and MONKEY_SEED.
TEST_P(Toddler, BreaksNothingAndStillFindsTheWayHome) {
    auto seed = static_cast<std::uint32_t>(fromEnvironment("MONKEY_SEED", 1));
    for (const Vec2 size : {Vec2(1136, 640), Vec2(1024, 768), Vec2(2400, 1080)}) {
        SCOPED_TRACE(size.x);
        Playtest game({.size = size, .seed = seed});
        // The game and its monkey share a seed, which then goes up by one, so the three sizes run
        // with 1, 2 and 3 by default.
        expectSurvival(game, GetParam(), seed++, fromEnvironment("MONKEY_EVENTS", 500));
    }
}

TEST_P(Toddler, IsNotUpsetByStoredNonsense) {
    // The first two are the limits of a 32-bit int. The third opens a string that never ends,
    // which spoils the whole file.
    for (const std::string value : {"2147483647", "-2147483648", "\"\xff"}) {
        SCOPED_TRACE(value);
        const TemporaryFolder data;
        std::ofstream settings(data.path() + "/settings.json");
        settings << "{\"SoundOn\": " << value;
        for (const char* key : {"FirstSound", "LoadScrollView", "randomSound", "randomSound1", "AfterComeLevel",
                                "Load_4", "Load_6", "playCount", "playCount_Sorted_By_Size", "playCount_ShapeScreen",
                                "ShapeIndex1", "ShapeIndex_Anim", "Randomaly_Call_Exp", "position"})
            settings << ", \"" << key << "\": " << value;
        // The stream is still open when the game reads the file, so it must be flushed here.
        settings << '}' << std::flush;

        Playtest game({.dataFolder = data.path()});
        expectSurvival(game, GetParam(), 7, 150);
    }
}

// The screens share their progress globals, so each must cope with what any other has left there.
TEST_P(Toddler, IsNotUpsetByWhatOtherScreensLeftBehind) {
    Playtest game;
    // All four rounds use the same game, so each one also meets what the earlier ones left behind.
    for (const int value : {0, 7, 27, 101}) {
        SCOPED_TRACE(value);
        for (const char* global : {"Level_Index", "Tool_Index", "Puzzle_Index"}) *globalsByName().at(global) = value;
        expectSurvival(game, {GetParam().screen}, value, 100);
    }
}

} // namespace
} // namespace playtest
