/*
 * Times the opening of a vehicle puzzle and the frames after it is built. The benchmark's argument
 * picks the vehicle.
 */
#include "bench/Bench.h"

#include "game/app/Progress.h"
#include "game/matching/VehicleTable.h"

using namespace game;

namespace playtest {
namespace {

void openVehicle(Playtest& game, const benchmark::State& state) {
    // Must be set before the build as well, since buildUntilItDrives looks up its parts by the
    // same index.
    PuzzleVehicle_Index = static_cast<int>(state.range());
    game.open("VehiclePuzzleScreen");
}

void leave(Playtest& game) {
    game.back();
    // Gives the game frames in which to carry out the return before the next opening.
    game.wait(0.1);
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
// One iteration is one frame, so the fixed count ends the timing after two seconds of game time.
PLAYROOM_BENCHMARK(FrameOfTheDrive)->Arg(Crane)->Arg(FireEngine)->Iterations(2 * Playtest::FramesPerSecond);

} // namespace
} // namespace playtest
