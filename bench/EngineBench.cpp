/*
 * Measures the engine without any of the game's screens: drawing many sprites and updating many
 * actions. Each benchmark makes a playtest, swaps in an empty layer, fills it and only then enters
 * its timed loop.
 */
#include "bench/Bench.h"

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/desktop/GlGraphics.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace playtest {
namespace {

Ref<Layer> emptyScene(Playtest& game) {
    auto layer = std::make_shared<Layer>();
    stage().scenes.run(layer);
    // Scene changes wait for the next update, so this frame makes the layer the top scene.
    game.frame();
    return layer;
}

void scatter(Layer& layer, int count, float scale) {
    for (int i = 0; i < count; ++i)
        layer.addSprite("Level_Screennext_button.png", {.at = {randomBelow(1136), randomBelow(640)}, .scale = scale});
}

void drawFrames(benchmark::State& state, Playtest& game) {
    const auto& graphics = static_cast<const GlGraphics&>(stage().graphics());
    // The graphics count calls as a running total, so one draw's share is the difference. That
    // draw also comes before the loop, which keeps first-time work out of the timing.
    const std::size_t before = graphics.drawCalls();
    game.draw();
    state.counters["draw_calls"] = static_cast<double>(graphics.drawCalls() - before);
    for ([[maybe_unused]] auto _ : state) {
        game.frame();
        game.draw();
    }
}

void FrameOfTwoLayersAndSixtySprites(benchmark::State& state) {
    Playtest game;
    const Ref<Layer> layer = emptyScene(game);
    layer->addSprite("BG_Splash.png", {.at = {568, 320}});
    layer->addSprite("LevelScreen_bg.png", {.at = {568, 320}, .opacity = 128});
    scatter(*layer, 60, 1);
    drawFrames(state, game);
}
PLAYROOM_BENCHMARK(FrameOfTwoLayersAndSixtySprites);

void FrameOfAThousandStamps(benchmark::State& state) {
    Playtest game;
    scatter(*emptyScene(game), 1000, 0.5f);
    drawFrames(state, game);
}
PLAYROOM_BENCHMARK(FrameOfAThousandStamps);

void UpdateOfAThousandActions(benchmark::State& state) {
    Playtest game;
    const Ref<Layer> layer = emptyScene(game);
    scatter(*layer, 1000, 1);
    // Durations differ from sprite to sprite, so the thousand actions do not all start over in the
    // same frame.
    for (const Ref<Node>& sprite : layer->children())
        sprite->run(forever(moveBy(randomBetween(0.5f, 1), {10, 0}), rotateBy(1, 90), scaleTo(1, 2)));
    // Nothing is drawn here, so only the update is timed.
    for ([[maybe_unused]] auto _ : state) game.frame();
}
PLAYROOM_BENCHMARK(UpdateOfAThousandActions);

} // namespace
} // namespace playtest
