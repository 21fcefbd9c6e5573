/*
 * Draws a picture in a box that carries the flips, and keeps the picture's name so that the pixels
 * can be dropped and loaded again.
 */
#include "engine/scene/Sprite.h"

#include "engine/Stage.h"
#include "engine/render/Painter.h"

namespace engine {

void Sprite::setPicture(const std::string& picture) {
    loaded = stage().pictures.load(picture);
    pictureName = picture;
}

void Sprite::releaseOwnPixels() { loaded = stage().pictures.unloaded(pictureName); }
void Sprite::restoreOwnPixels() { loaded = stage().pictures.load(pictureName); }

Vec2 Sprite::size() const { return loaded->size; }

Rect Sprite::flippedBox() const {
    // A flip turns into 0 or 1 here. A picture 100 wide gets x 0 and width 100, or flipped x 100
    // and width -100.
    const Vec2 flip(flippedX, flippedY);
    return {flip * size(), (1.0f - 2.0f * flip) * size()};
}

void Sprite::paint(Painter& painter, const Transform& toTarget) const {
    painter.drawPicture(*loaded, toTarget, flippedBox(), premultiplied(tint, opacity));
}

void Sprite::drawShape(Painter& painter, const Transform& parentToTarget) const {
    // The caller passes the parent's transform, so the sprite's own is multiplied in here, unlike
    // in paint.
    painter.drawPicture(*loaded, parentToTarget * toParent(), flippedBox(), premultiplied(White, 255));
}

} // namespace engine
