/*
 * Times the animal sound screen from a finger going down on a key to the end of the next draw. One
 * function serves both benchmarks, and its flag decides whether the picture cache is emptied
 * before each press.
 */
#include "bench/Bench.h"

#include "engine/Stage.h"

namespace playtest {
namespace {

constexpr Vec2 ElephantKey{440, 239};
constexpr Vec2 CatKey{533, 239};

/// The touch and the frame that answers it. The elephant has the most parts.
void pressElephant(benchmark::State& state, bool firstTime) {
    Playtest game;
    game.open("Animal_Sound_Learn");
    game.tap(ElephantKey);
    game.draw();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // Another key comes between, so that the timed press does not follow one on the same key.
        game.tap(CatKey);
        // Keeps the playtest's record from growing with the iterations.
        game.events.clear();
        if (firstTime) engine::stage().pictures.clear();
        state.ResumeTiming();
        game.down(ElephantKey);
        game.draw();
        state.PauseTiming();
        game.up(ElephantKey);
        state.ResumeTiming();
    }
}

void LargestPuppetTheFirstTime(benchmark::State& state) { pressElephant(state, true); }
PLAYROOM_BENCHMARK(LargestPuppetTheFirstTime)->Iterations(100);

void LargestPuppetOnceLoaded(benchmark::State& state) { pressElephant(state, false); }
PLAYROOM_BENCHMARK(LargestPuppetOnceLoaded)->Iterations(100);

} // namespace
} // namespace playtest
