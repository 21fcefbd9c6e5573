#include "bench/Bench.h"

#include "engine/Stage.h"
#include "game/matching/CelebrationEffects.h"

#include <algorithm>

namespace playtest {
namespace {

/// The heaviest of the sorting games' frames: two dimming overlays and two bursts over the translucent pond.
void FrameOfApplauseOverThePond(benchmark::State& state) {
    Playtest game;
    do game.open("Sorted_By_Size");
    while (std::ranges::count(game.tree(), "SortedBySize_FishBg.png", &Seen::picture) == 0);

    game::CelebrationEffects::CallPartical_1(static_cast<game::SceneLayer&>(*engine::stage().scenes.top()));
    game.draw();
    for ([[maybe_unused]] auto _ : state) {
        game.frame();
        game.draw();
    }
}
PLAYROOM_BENCHMARK(FrameOfApplauseOverThePond)->Iterations(2 * Playtest::FramesPerSecond);

} // namespace
} // namespace playtest
