#include "engine/widgets/BarTimer.h"

#include "engine/render/Painter.h"

namespace engine {

void BarTimer::paint(Painter& painter, const Transform& toTarget) const {
    const Vec2 shown = 1.0f - shrink * (1 - percentage / 100);
    painter.drawPart(image(), toTarget, {{0, 0}, size() * shown}, premultiplied(tint, opacity));
}

} // namespace engine
