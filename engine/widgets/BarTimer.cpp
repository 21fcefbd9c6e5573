/*
 * Draws the part of the picture whose sides are percentage / 100 of the whole: 50 shows a quarter
 * of its area.
 */
#include "engine/widgets/BarTimer.h"

#include "engine/render/Painter.h"

namespace engine {

void BarTimer::paint(Painter& painter, const Transform& toTarget) const {
    painter.drawPart(image(), toTarget, {{0, 0}, size() * (percentage / 100)}, premultiplied(tint, opacity));
}

} // namespace engine
