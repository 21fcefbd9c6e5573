/*
 * Measures each screen of the tour on its own, then the memory that an hour of mixed play adds.
 * The results that matter are reported as counters, because the time of a whole iteration lumps
 * opening, updating and drawing together.
 */
#include "bench/Bench.h"

#include "tools/playtest/Monkey.h"

#include <algorithm>
#include <chrono>

namespace playtest {
namespace {

double millisecondsOf(const std::invocable auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since sorting would disturb the caller's order. An even count gives the upper of
// the middle two: of four values, the third smallest. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The time from the chooser to a screen's first frame, and its median frame over the next five seconds.
void Screen(benchmark::State& state, const Visit& visit) {
    Playtest game;
    showChooser(game);
    for ([[maybe_unused]] auto _ : state) {
        state.counters["open_ms"] = millisecondsOf([&] {
            visit.open(game);
            game.draw();
        });
        std::vector<double> updates;
        std::vector<double> frames;
        for (int frame = 0; frame < 5 * Playtest::FramesPerSecond; ++frame) {
            updates.push_back(millisecondsOf([&] { game.frame(); }));
            // A frame is its update plus its draw, so the update just measured is added to the
            // draw's time.
            frames.push_back(updates.back() + millisecondsOf([&] { game.draw(); }));
        }
        state.counters["frame_ms"] = median(frames);
        state.counters["update_ms"] = median(updates);
    }
}

// The initialiser registers one benchmark for each visit before main runs; the value itself
// carries nothing.
[[maybe_unused]] const bool screensRegistered = [] {
    for (const Visit& visit : tour())
        benchmark::RegisterBenchmark(("Screen/" + visit.name()).c_str(), Screen, visit)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    return true;
}();

/// How much more memory the game holds after an hour by its own clock, spread over all screens.
void AnHourOfPlay(benchmark::State& state) {
    Playtest game;
    Monkey monkey(game, 1);
    showChooser(game);
    const double before = residentMegabytes();
    const std::vector<Visit> visits = tour();
    for ([[maybe_unused]] auto _ : state)
        for (std::size_t turn = 0; game.time() < 3600 || turn < visits.size(); ++turn) {
            monkey.play(visits[turn % visits.size()], 300);
            game.draw();
            if (!monkey.findChooser()) state.SkipWithError("the way to the chooser is blocked");
            // Otherwise the playtest's own record would count as growth.
            game.events.clear();
        }
    // Back to where the first reading was taken, so that the two compare like with like.
    showChooser(game);
    state.counters["growth_MB"] = residentMegabytes() - before;
    state.counters["played_minutes"] = game.time() / 60;
}
PLAYROOM_BENCHMARK(AnHourOfPlay)->Iterations(1);

} // namespace
} // namespace playtest
