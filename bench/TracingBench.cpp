#include "bench/Bench.h"

#include "game/app/Progress.h"
#include "game/tracing/DigitFigures.h"
#include "game/tracing/NumberItems.h"

using namespace game;

namespace playtest {
namespace {

void FrameOfAThousandTrailStamps(benchmark::State& state) {
    Playtest play;
    Tool_Index = 8;
    play.open("Number_Tracing");
    const std::vector<Vec2> trail = spreadAlong(numberItem(8).writing.figure.front(), 999);
    play.down(trail.front());
    for (const Vec2 point : trail) play.move(point);

    for ([[maybe_unused]] auto _ : state) {
        play.frame();
        play.draw();
    }
}
PLAYROOM_BENCHMARK(FrameOfAThousandTrailStamps);

void traceDigit(Playtest& play, int digit, Vec2 at) {
    for (Stroke stroke : digitFigure(digit)) {
        for (Vec2& point : stroke) point += at - DigitCentre;
        play.drag(stroke);
    }
}

void TracingFrom21To100(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Playtest play;
        Tool_Index = 21;
        play.open("Number_Trace_21_100");
        play.draw();
        const double before = residentMegabytes();
        for (int number = 21; number < 100; ++number) {
            traceDigit(play, number / 10, {418, 320});
            traceDigit(play, number % 10, {718, 320});
            play.draw();
            play.wait(3.4);
        }
        play.draw();
        state.counters["scenes"] = static_cast<double>(play.stack().size() - 1);
        state.counters["grown_MB"] = residentMegabytes() - before;
    }
}
PLAYROOM_BENCHMARK(TracingFrom21To100)->Iterations(1);

} // namespace
} // namespace playtest
