/*
 * Lets nodes be drawn into a device texture that is then shown like any picture. Clearing and
 * stamping reach that texture through `target`, which first brings back released pixels, so both
 * also work on a canvas whose scene is covered. `released` and `picture.texture` take turns: while
 * one holds the drawing, the other is empty.
 */
#include "engine/scene/Canvas.h"

#include "engine/Stage.h"
#include "engine/render/Painter.h"
#include "engine/storage/ReplaceFile.h"

#include <array>

namespace engine {

Canvas::Canvas(Vec2 pixels) {
    const glm::ivec2 whole(pixels);
    picture = {.size = whole, .ink = {{0, 0}, whole}, .texture = stage().graphics().createTarget(whole.x, whole.y)};
    clear(Black, 0);
}

void Canvas::clear(Color color, int alpha) {
    Painter(stage().graphics(), &target()).clear(color, alpha);
    picture.opaque = alpha == 255;
}

void Canvas::stamp(const Node& node) { stamp(node, std::array{Vec2(0)}); }

void Canvas::stamp(const Node& node, std::span<const Vec2> offsets) {
    Painter painter(stage().graphics(), &target());
    // Only a shift by the offset: `draw` puts the node's own pose on top, so a node at (10, 5)
    // with offset (2, 0) lands at (12, 5).
    for (const Vec2 offset : offsets) node.draw(painter, Transform(1, 0, 0, 0, 1, 0, offset.x, offset.y, 1));
}

Bitmap Canvas::pixels() const { return released ? released->unpacked() : stage().graphics().read(*picture.texture); }

bool Canvas::saveToPng(const std::string& path) const {
    return replaceFile(path, [this](const std::string& draft) { stage().imaging().writePng(pixels(), draft); });
}

void Canvas::paint(Painter& painter, const Transform& toTarget) const {
    painter.drawPart(picture, toTarget, picture.ink, premultiplied(tint, opacity));
}

void Canvas::releaseOwnPixels() {
    if (released) return;
    // Must come before the reset, as `pixels` reads from the texture.
    released.emplace(pixels());
    picture.texture.reset();
}

void Canvas::restoreOwnPixels() {
    if (!released) return;
    const glm::ivec2 whole(picture.size);
    picture.texture = stage().graphics().createTarget(whole.x, whole.y);
    stage().graphics().write(*picture.texture, released->unpacked());
    released.reset();
}

Texture& Canvas::target() {
    restoreOwnPixels();
    return *picture.texture;
}

} // namespace engine
