/*
 * Turns pictures into quads and collects them until a new draw state, a scissor change or the
 * painter's end sends them to the device. Clips change what is in force while a callback draws: a
 * box narrows the scissor, a shape raises the stencil count and lowers it again.
 */
#include "engine/render/Painter.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

/// Below about half size plain filtering skips texels, and edges sparkle.
bool isShrunk(const Picture& picture, const Transform& toTarget) {
    // The lengths of the two columns are the pixels per unit along each axis. At density 2 the
    // limit is 0.96 pixels per unit, so a scale of 0.9 counts as shrunk.
    const float pixelsPerUnit = std::max(glm::length(Vec2(toTarget[0])), glm::length(Vec2(toTarget[1])));
    return pixelsPerUnit < 0.48f * picture.density;
}

} // namespace

Painter::Painter(Graphics& device, Texture* target) : graphics(device) { graphics.aim(target); }

Painter::~Painter() { flush(); }

void Painter::clear(Color color, int opacity) {
    batch.clear();
    graphics.clear(premultiplied(color, opacity));
}

void Painter::drawPicture(const Picture& picture, const Transform& toTarget, const Rect& box, Rgba color) {
    if (!picture.texture) return;
    // A picture of 100 by 50 in a box of 200 by 50 is stretched by (2, 1).
    const Vec2 stretch = box.size / picture.size;
    const Transform toBox(stretch.x, 0, 0, 0, stretch.y, 0, box.origin.x, box.origin.y, 1);
    drawPart(picture, toTarget * toBox, picture.ink, color);
}

void Painter::drawPart(const Picture& picture, const Transform& toTarget, const Rect& part, Rgba color,
                       const std::function<Vec2(Vec2)>& bend) {
    if (!picture.texture || color == Rgba{}) return;

    DrawState state = mode;
    state.texture = picture.texture.get();
    state.blended = !picture.opaque || color.a < 255;
    state.shrunk = isShrunk(picture, toTarget);
    // Must come before `batchState` changes, since the waiting quads are drawn with the old one.
    if (state != batchState) flush();
    batchState = state;

    const Rect drawn = overlap(part, picture.ink);
    // The texture position comes from the unbent point, so `bend` moves the picture without
    // sliding its texels.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point = drawn.origin + corner * drawn.size;
        batch.push_back({mapPoint(toTarget, bend ? bend(point) : point), picture.uvAt(point), color});
    }
}

void Painter::clipToBox(const Rect& box, const std::function<void()>& content) {
    const std::optional<Rect> outer = scissor;
    setScissor(outer ? overlap(*outer, box) : box);
    content();
    setScissor(outer);
}

void Painter::clipToShape(const std::function<void()>& shape, float alphaThreshold,
                          const std::function<void()>& content) {
    const DrawState outside = mode;
    const int depth = outside.clipDepth;
    mode = {.stencil = StencilUse::Enter, .clipDepth = depth, .alphaThreshold = alphaThreshold};
    shape();
    mode = {.clipDepth = depth + 1};
    content();
    // The same shape is drawn a second time to take its count back, so `shape` must draw the same
    // both times. Nested at depth 1, it enters at 1, and the content and the leaving pass work at
    // 2.
    mode = {.stencil = StencilUse::Leave, .clipDepth = depth + 1, .alphaThreshold = alphaThreshold};
    shape();
    mode = outside;
}

void Painter::setScissor(const std::optional<Rect>& box) {
    flush();
    scissor = box;
    graphics.setScissor(box);
}

void Painter::flush() {
    if (!batch.empty()) graphics.drawQuads(batch, batchState);
    batch.clear();
}

} // namespace engine
