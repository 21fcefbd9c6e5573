#include "bench/Bench.h"

#include "engine/Stage.h"
#include "engine/desktop/GlGraphics.h"

namespace playtest {
namespace {

/// The argument is the minutes of scribbling that come first, at one move a frame.
void PaintStrokeOf300Pixels(benchmark::State& state) {
    Playtest game;
    game.open("Coloring_Fruit");
    game.down({420, 320});
    for (int move = 0; move < state.range(0) * 60 * Playtest::FramesPerSecond; ++move) {
        game.move({420, 320 + move % 2 * 8});
        if (move % 600 == 0) game.draw();
    }
    game.move({420, 320});
    game.draw();

    for (bool right = true; [[maybe_unused]] auto _ : state) {
        game.move({right ? 720 : 420, 320});
        static_cast<engine::GlGraphics&>(engine::stage().graphics()).finish();
        right = !right;
    }
    state.counters["resident_MB"] = residentMegabytes();
}
PLAYROOM_BENCHMARK(PaintStrokeOf300Pixels)->Arg(0)->Arg(10);

void FrameOfFishing(benchmark::State& state) {
    Playtest game;
    game.open("Fish_Catch");
    game.wait(3);
    game.draw();
    for ([[maybe_unused]] auto _ : state) {
        game.frame();
        game.draw();
    }
}
// Few enough frames to end before the clock does.
PLAYROOM_BENCHMARK(FrameOfFishing)->Iterations(600);

} // namespace
} // namespace playtest
