/*
 * Splits the picture into cells and draws each through a ripple function that moves points by the
 * current phase. An endless action advances the phase, and paint only reads it.
 */
#include "engine/scene/WaveGrid.h"

#include "engine/actions/Actions.h"
#include "engine/render/Painter.h"

#include <cmath>
#include <numbers>

namespace engine {

WaveGrid::WaveGrid(const std::string& picture, const Waves& shape) : Sprite(picture), waves(shape) {
    // One round takes seconds / count: 6 seconds and 3 swings give 2. It ends at a full turn,
    // where the sine equals that at 0, so the repeat shows no jump.
    schedule(forever(tween(waves.seconds / static_cast<float>(waves.count), [this](Node&) -> Tween {
        return [this](float progress) { phase = 2 * std::numbers::pi_v<float> * progress; };
    })));
}

void WaveGrid::paint(Painter& painter, const Transform& toTarget) const {
    constexpr float RadiansPerUnit = 0.01f;
    const std::function<Vec2(Vec2)> ripple = [this](Vec2 point) {
        const Vec2 angle = phase + point * RadiansPerUnit;
        // The shift in x depends on y and the other way round, which bends straight edges into
        // waves.
        return point + waves.amplitude * Vec2(std::sin(angle.y), std::sin(angle.x));
    };
    const Rect& ink = image().ink;
    const Vec2 cell = ink.size / Vec2(waves.columns, waves.rows);
    for (int row = 0; row < waves.rows; ++row)
        for (int column = 0; column < waves.columns; ++column)
            painter.drawPart(image(), toTarget, {ink.origin + cell * Vec2(column, row), cell},
                             premultiplied(tint, opacity), ripple);
}

} // namespace engine
