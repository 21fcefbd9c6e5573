/*
 * Times frames of the number tracing screen under a long trail. The trail is laid before the timed
 * loop, and the finger stays down throughout.
 */
#include "bench/Bench.h"

#include "game/app/Progress.h"
#include "game/tracing/NumberItems.h"

using namespace game;

namespace playtest {
namespace {

void FrameOfAThousandTrailStamps(benchmark::State& state) {
    Playtest play;
    Tool_Index = 8;
    play.open("Number_Tracing");
    // The number here must match Tool_Index above, so that the finger follows the figure on show.
    const std::vector<Vec2> trail = spreadAlong(numberItem(8).writing.figure.front(), 999);
    play.down(trail.front());
    for (const Vec2 point : trail) play.move(point);

    for ([[maybe_unused]] auto _ : state) {
        play.frame();
        play.draw();
    }
}
PLAYROOM_BENCHMARK(FrameOfAThousandTrailStamps);

} // namespace
} // namespace playtest
