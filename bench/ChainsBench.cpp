#include "bench/Bench.h"

#include "game/app/Progress.h"
#include "game/matching/VehicleTable.h"
#include "game/tracing/DigitFigures.h"
#include "game/tracing/LetterFigures.h"
#include "tests/game/tracing/Finger.h"

#include <chrono>

using namespace game;

namespace playtest {
namespace {

/// The first that is shown, whose picture's name starts like this.
Seen find(const Playtest& game, std::string_view start) {
    for (const Seen& node : game.tree())
        if (node.visible && node.picture.starts_with(start)) return node;
    throw std::runtime_error("nothing shows " + std::string(start));
}

struct Chain {
    const char* name;
    void (*start)(Playtest& game);
    int length;                               ///< Screens, the first one included.
    void (*finish)(Playtest& game, int step); ///< Plays the screen until the next one is pushed over it.
};

void startLetters(Playtest& game) {
    Tool_Index = 1;
    NEXT = 1;
    game.open("Learn_Part2_Trace");
}

void traceLetter(Playtest& game, int letter) {
    trace(game, letterFigure(letter), within(find(game, "Trace_BG_Alphabet.png").box, 702, {351, 243}));
    game.wait(3);
}

void startNumbers(Playtest& game) {
    Tool_Index = 21;
    game.open("Number_Trace_21_100");
}

void traceNumber(Playtest& game, int step) {
    const std::vector<Seen> digits = [&] {
        std::vector<Seen> shown;
        for (const Seen& node : game.tree())
            if (node.visible && node.picture.starts_with("Small_Trace_")) shown.push_back(node);
        return shown;
    }();
    for (int slot = 0; const char figure : std::to_string(21 + step))
        trace(game, digitFigure(figure - '0'), within(digits.at(slot++).box, 608, DigitCentre));
    game.wait(3.4);
}

void startVehicles(Playtest& game) {
    PuzzleVehicle_Index = 8;
    game.open("VehiclePuzzleScreen");
}

void buildVehicle(Playtest& game, int /*step*/) {
    buildUntilItDrives(game);
    game.wait(5.1);
}

const Chain Chains[] = {
    {"LettersAToZ", startLetters, 26, [](Playtest& game, int step) { traceLetter(game, step + 1); }},
    {"Numbers21To100", startNumbers, 80, traceNumber},
    {"TenVehicles", startVehicles, 10, buildVehicle},
};

/// Each success pushes the next screen over the last, and the host draws every frame. What the process holds after the
/// last screen over what it held on the first, and the time from the back key to the chooser's first frame.
void StackedScreens(benchmark::State& state, const Chain& chain, Vec2 size) {
    for ([[maybe_unused]] auto _ : state) {
        Playtest game({.size = size, .drawsEveryFrame = true});
        showChooser(game);
        chain.start(game);
        game.wait(0.5);
        const double first = residentMegabytes();
        for (int step = 0; step + 1 < chain.length; ++step) chain.finish(game, step);
        game.wait(0.5);
        state.counters["grown_MB"] = residentMegabytes() - first;
        state.counters["scenes"] = static_cast<double>(game.stack().size() - 1);

        const auto start = std::chrono::steady_clock::now();
        game.back();
        while (game.stack().size() > 1) game.frame();
        state.counters["uncover_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
}

[[maybe_unused]] const bool chainsRegistered = [] {
    for (const Chain& chain : Chains)
        for (const Vec2 size : {Vec2(1920, 1080), Vec2(1136, 640)})
            benchmark::RegisterBenchmark(("StackedScreens/" + std::string(chain.name) + "/" +
                                          std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)))
                                             .c_str(),
                                         StackedScreens, chain, size)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace
} // namespace playtest
