#include "bench/Bench.h"

#include "game/app/Progress.h"
#include "game/matching/VehicleTable.h"

#include <algorithm>

using namespace game;

namespace playtest {
namespace {

void openVehicle(Playtest& game, const benchmark::State& state) {
    PuzzleVehicle_Index = static_cast<int>(state.range());
    game.open("VehiclePuzzleScreen");
}

void leave(Playtest& game) {
    game.back();
    game.wait(0.1);
}

void buildUntilItDrives(Playtest& game) {
    const Vehicle& vehicle = VehicleTable.at(PuzzleVehicle_Index - 1);
    game.wait(1.6);
    for (const VehiclePart& part : vehicle.parts) {
        const std::vector<Seen> nodes = game.tree();
        const auto waiting =
            std::ranges::find_if(nodes, [&](const Seen& node) { return node.visible && node.picture == part.picture; });
        const auto silhouette = std::ranges::find(nodes, vehicle.silhouette, &Seen::picture);
        game.drag({waiting->centre(), silhouette->box.origin + part.slot});
        game.wait(0.2);
    }
    game.wait(1.9);
}

void OpeningAVehicle(benchmark::State& state) {
    Playtest game;
    for ([[maybe_unused]] auto _ : state) {
        openVehicle(game, state);
        game.draw();
        state.PauseTiming();
        leave(game);
        state.ResumeTiming();
    }
}
PLAYROOM_BENCHMARK(OpeningAVehicle)->Arg(Crane)->Arg(FireEngine);

/// The first two seconds, while the vehicle is in view and the celebration dies away.
void FrameOfTheDrive(benchmark::State& state) {
    Playtest game;
    openVehicle(game, state);
    buildUntilItDrives(game);
    game.draw();
    for ([[maybe_unused]] auto _ : state) {
        game.frame();
        game.draw();
    }
}
PLAYROOM_BENCHMARK(FrameOfTheDrive)->Arg(Crane)->Arg(FireEngine)->Iterations(2 * Playtest::FramesPerSecond);

} // namespace
} // namespace playtest
