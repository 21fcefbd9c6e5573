/*
 * Gives screen tests their view of the running game: filters over the scene tree for what is
 * visible, and over the event log for what has happened since a remembered position. Nothing is
 * cached, so each query sees the current frame, and a node found before a frame may be out of date
 * after it.
 */
#include "tests/support/ScreenTest.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"
#include "game/app/Basics.h"

#include <algorithm>
#include <span>

namespace playtest {
namespace {

bool isUnseen(const Seen& node) { return !node.visible || node.opacity == 0; }

} // namespace

engine::Bitmap drawnAlone(const std::string& picture) {
    engine::Sprite sprite(picture);
    sprite.anchor = {0, 0};
    engine::Canvas canvas(sprite.size());
    // Anchored at its corner, the sprite covers exactly the canvas of its own size.
    canvas.stamp(sprite);
    return canvas.pixels();
}

ScreenTest::~ScreenTest() {
    // Looks at the whole log again, so that an asset missing before a `forget()` still fails the
    // test.
    remembered = 0;
    EXPECT_EQ(recorded("missing"), Names{});
}

Vec2 ScreenTest::design(Vec2 point) const { return point * windowSize / game::DesignSize; }

// Takes the smaller of the two scales and keeps the sign. With a design of 1136x640 in a window of
// 2400x1080 the scales are about 2.11 and 1.69, so 100 becomes 168.75.
float ScreenTest::units(float length) const {
    const Vec2 stretched = design(Vec2(length));
    return std::abs(stretched.x) < std::abs(stretched.y) ? stretched.x : stretched.y;
}

std::vector<Seen> ScreenTest::all(const std::string& start) const {
    std::vector<Seen> nodes = tree();
    std::erase_if(nodes, [&](const Seen& node) { return node.text || !node.picture.starts_with(start); });
    return nodes;
}

std::vector<Seen> ScreenTest::shown(const std::string& start) const {
    std::vector<Seen> nodes = all(start);
    std::erase_if(nodes, isUnseen);
    return nodes;
}

Seen ScreenTest::find(const std::string& start) const {
    const std::vector<Seen> nodes = shown(start);
    if (nodes.empty()) throw std::runtime_error(top() + " does not show " + start);
    return nodes.front();
}

Names ScreenTest::texts() const {
    Names found;
    for (const Seen& node : tree())
        if (node.text && !isUnseen(node)) found.push_back(*node.text);
    return found;
}

Names ScreenTest::recorded(const std::string& kind) const {
    Names names;
    // The log must not be cleared after a `forget()`, since the remembered position has to lie
    // within it.
    for (const Event& event : std::span(events).subspan(remembered))
        if (event.kind == kind) names.push_back(event.name);
    return names;
}

int ScreenTest::timesHeard(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(sounds(), sound));
}

bool ScreenTest::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds runs no frame, and one
    // that comes true in the last frame still counts.
    for (const double deadline = time() + seconds; !condition(); frame())
        if (time() >= deadline) return false;
    return true;
}

void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.width << 'x' << shape.height; }

} // namespace playtest
