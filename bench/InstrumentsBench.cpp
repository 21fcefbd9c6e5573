#include "bench/Bench.h"

#include "engine/desktop/SdlSpeaker.h"
#include "game/app/Progress.h"
#include "game/music/InstrumentTable.h"

#include <cstdlib>

namespace playtest {
namespace {

void SlideAcrossTheXylophone(benchmark::State& state) {
    Playtest game;
    game::Music_Index = static_cast<int>(game::Instrument::Xylophone);
    game.open("Music_Intrument");
    game.wait(2);

    // To and fro over all eight bars, half a second each way.
    constexpr int Steps = Playtest::FramesPerSecond / 2;
    int step = 0;
    game.down({1040, 264});
    for ([[maybe_unused]] auto _ : state) {
        game.move({320 + 720 * std::abs(++step % (2 * Steps) - Steps) / Steps, 264});
        game.draw();
    }
}
PLAYROOM_BENCHMARK(SlideAcrossTheXylophone);

/// From the touch to the mixer, for one of the longest notes when it has never been decoded.
void FirstNoteReachesTheMixer(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string note = PLAYROOM_ASSETS "/Music_2_Key_1.mp3";
    std::unique_ptr<engine::Speaker> speaker;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        speaker.reset();
        speaker = engine::openSpeaker();
        state.ResumeTiming();
        speaker->playEffect(note);
    }
}
PLAYROOM_BENCHMARK(FirstNoteReachesTheMixer)->Iterations(20);

} // namespace
} // namespace playtest
