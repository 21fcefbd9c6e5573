/*
 * Draws each dot as the shared white disc, stretched over the square round its circle and tinted
 * with its colour.
 */
#include "engine/scene/Dots.h"

#include "engine/Stage.h"
#include "engine/render/Painter.h"

namespace engine {

void Dots::paint(Painter& painter, const Transform& toTarget) const {
    const Picture& disc = stage().pictures.disc();
    for (const Dot& dot : dots)
        painter.drawPicture(disc, toTarget, {dot.centre - dot.radius, Vec2(2 * dot.radius)},
                            premultiplied(dot.color, opacity));
}

} // namespace engine
