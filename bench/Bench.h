#pragma once

#include "tools/playtest/Playtest.h"

#include <benchmark/benchmark.h>

// Software GL draws on threads of its own, so it is the clock on the wall that counts.
#define PLAYROOM_BENCHMARK(function) BENCHMARK(function)->Unit(benchmark::kMillisecond)->UseRealTime()

namespace playtest {

/// Plays and draws the chooser's intro, which a child sees before any activity. Software GL compiles most of its
/// shaders during it.
void showChooser(Playtest& game);

/// Builds the vehicle that `PuzzleVehicle_Index` names, from its opening until it drives off.
void buildUntilItDrives(Playtest& game);

/// What the process holds in memory, in megabytes.
double residentMegabytes();

} // namespace playtest
