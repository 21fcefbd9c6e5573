/*
 * Builds one traceable digit and keeps its progress. The guide carries the checkpoints, the hand
 * and an unseen marker, so screen points are converted to the guide's space before they are
 * compared. A touch has to pass the start first; after that each painted point leaves a dot and
 * moves the marker over the checkpoints.
 */
#include "game/tracing_21_100/DigitSlot.h"

#include "engine/scene/Clip.h"
#include "game/tracing_21_100/DigitLayout.h"

namespace game {
namespace {

constexpr const char* BoxPicture = "DummyImages.png";
constexpr float BoxScale = 0.6f;
constexpr float DotRadius = 60; ///< In window pixels, whatever the window.

} // namespace

DigitSlot::DigitSlot(Node& screen, int digit, Vec2 at, float scale) : value(digit), BaseScale(scale) {
    // The pictures for zero are numbered 10, so digit 0 loads Small_Trace_10.png and
    // Small_Dotted_10.png.
    const int picture = digit == 0 ? 10 : digit;
    Digit = screen.addSprite(numbered("Small_Trace_%d.png", picture), {.at = at, .scale = scale});
    const Ref<Clip> PaintLayer = screen.add<Clip>({}, Digit, 0);
    DotLayer = PaintLayer->add<Dots>({});

    Guide = screen.addSprite(numbered("Small_Dotted_%d.png", picture), {.at = at, .scale = scale, .z = 10});
    Checkpoints.place(*Guide, BoxPicture, BoxScale, DigitLayout(digit));
    Hand.addTo(*Guide, {});
    // The marker waits far away from the digit, fully transparent, until paint() moves it.
    Marker = Guide->addSprite(BoxPicture, {.at = {100, 1000000}, .scale = BoxScale, .opacity = 0});
}

void DigitSlot::demonstrate(float legSeconds) {
    const std::vector<Vec2>& points = DigitLayout(value);
    HandWalk walk{show()};
    // The hand is put on the first point when it starts, so the walk leaves that one out and
    // returns to it at the end.
    for (const Vec2 point : std::span(points).subspan(1)) walk.push_back(moveTo(legSeconds, point));
    walk.push_back(moveTo(0.65f, points.front()));
    Hand.start(std::move(walk), points.front());
}

void DigitSlot::tryStart(Vec2 point) {
    if (Checkpoints.startContains(Guide->toLocal(point))) Checkpoints.passStart();
}

void DigitSlot::paint(Vec2 point, Color color) {
    if (!Checkpoints.startPassed()) return;
    DotLayer->addDot(point, DotRadius, color);
    Marker->position = Guide->toLocal(point);
    Checkpoints.passAllMet(*Marker);
}

void DigitSlot::fill(Color color) {
    Digit->tint = color;
    Hand.stop();
}

void DigitSlot::pulse() {
    DotLayer->clear();
    // Both scales build on BaseScale, so the digit ends at its own size: 0.9 swells to 1.035 and
    // comes back to 0.9.
    Digit->run(sequence(scaleTo(0.3f, 1.15f * BaseScale), scaleTo(0.3f, BaseScale)));
}

} // namespace game
