/*
 * Times the alphabet screen's answer to a key, in a fresh game and again once that key has been
 * pressed before. Both time the tap together with the draw that follows it.
 */
#include "bench/Bench.h"

#include "game/app/Progress.h"

namespace playtest {
namespace {

constexpr Vec2 ElephantKey{568, 245};

void openAlphabet(Playtest& game) {
    showChooser(game);
    game::Level_Index = 1;
    game.open("PlayArea");
    game.draw();
}

/// The elephant is the puppet with the most parts.
void pressElephant(Playtest& game) {
    game.tap(ElephantKey);
    game.draw();
}

void AlphabetPuppetFirstPress(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        {
            Playtest game;
            openAlphabet(game);
            state.ResumeTiming();
            pressElephant(game);
            // Paused before the block ends, so that tearing down the game is not timed.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
PLAYROOM_BENCHMARK(AlphabetPuppetFirstPress)->Iterations(10);

void AlphabetPuppetLaterPress(benchmark::State& state) {
    Playtest game;
    openAlphabet(game);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // This untimed press makes sure that the timed one below is never the first.
        pressElephant(game);
        game.wait(2.1); // For the stars to fade.
        state.ResumeTiming();
        pressElephant(game);
    }
}
PLAYROOM_BENCHMARK(AlphabetPuppetLaterPress);

} // namespace
} // namespace playtest
