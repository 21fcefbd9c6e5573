/*
 * Masks a whole subtree: stencil and children are drawn with the same transform, so they move
 * together.
 */
#include "engine/scene/Clip.h"

#include "engine/render/Painter.h"

namespace engine {

void Clip::paintTree(Painter& painter, const Transform& toTarget) const {
    painter.clipToShape([&] { shape->drawShape(painter, toTarget); }, threshold,
                        [&] { Node::paintTree(painter, toTarget); });
}

} // namespace engine
