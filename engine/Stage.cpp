/*
 * Owns the engine's parts and drives them frame by frame. An update first settles the scene stack
 * and then advances the top layer; a draw paints that same layer. The constructor sets the global
 * pointer behind `stage()` and the destructor clears it, so a second stage may be made only after
 * the first is gone.
 */
#include "engine/Stage.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

/// After a hitch the game goes on from where it stood instead of leaping ahead.
constexpr double LongestFrame = 0.1;

Stage* current = nullptr;

} // namespace

Stage& stage() {
    assert(current);
    return *current;
}

Stage::Stage(Platform lent)
    : platform(std::move(lent)), assets(platform.assetFolder), settings(platform.dataFolder + "/settings.json"),
      audio(platform.speaker, assets), pictures(platform.graphics, platform.imaging, assets, platform.density),
      input(scenes) {
    assert(!current);
    current = this;
}

Stage::~Stage() { current = nullptr; }

void Stage::vibrate(float seconds) const {
    report(Happening::Vibrate);
    platform.rumble(seconds);
}

void Stage::stopLoop() {
    running = false;
    input.cancelTouches();
    platform.speaker.setPaused(true);
}

void Stage::startLoop() {
    running = true;
    platform.speaker.setPaused(false);
}

void Stage::update(double seconds) {
    if (!running) return;
    // Kept unclamped, so the statistics bar shows a hitch at its true length.
    lastFrameSeconds = seconds;
    scenes.releaseCovered();
    if (scenes.changing()) {
        // Touches end before the stack changes, while the scene that they began in is still there.
        input.cancelTouches();
        scenes.applyChanges();
    }
    // The reference keeps the layer alive even if its own actions change the stack. A slice of
    // 0.25 s counts as 0.1 s.
    if (const Ref<Layer> top = scenes.top()) top->advanceTree(std::clamp(seconds, 0.0, LongestFrame));
}

void Stage::draw() const {
    Painter painter(graphics(), nullptr);
    painter.clear(Black, 255);
    if (const Ref<Layer> top = scenes.top()) top->draw(painter, Transform(1));
    if (showsStatistics) {
        // A frame of 1/60 s gives a bar of about 167 pixels.
        constexpr double PixelsPerSecond = 10'000;
        painter.drawPicture(pictures.disc(), Transform(1), {{0, 0}, {lastFrameSeconds * PixelsPerSecond, 8}},
                            premultiplied({255, 0, 0}, 255));
    }
}

} // namespace engine
