#include "bench/Bench.h"

#include "engine/Stage.h"
#include "game/matching/CelebrationEffects.h"

namespace playtest {
namespace {

void FrameOfTwelveStencils(benchmark::State& state) {
    Playtest game;
    game.open("JointPicture");
    game.wait(2);
    for ([[maybe_unused]] auto _ : state) {
        game.frame();
        game.draw();
    }
}
PLAYROOM_BENCHMARK(FrameOfTwelveStencils);

/// The celebration starts again as it ends, over a board whose stencils are all still there.
void FrameOfTheHalvesCelebration(benchmark::State& state) {
    Playtest game;
    game.open("JointPicture");
    game.wait(2);
    auto& screen = static_cast<game::SceneLayer&>(*engine::stage().scenes.top());
    for (int frame = 0; [[maybe_unused]] auto _ : state) {
        if (frame++ % (3 * Playtest::FramesPerSecond) == 0) game::CelebrationEffects::CallPartical_5(screen);
        game.frame();
        game.draw();
    }
}
PLAYROOM_BENCHMARK(FrameOfTheHalvesCelebration)->Iterations(3 * Playtest::FramesPerSecond);

} // namespace
} // namespace playtest
