#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows part of its picture, from the lower left corner.
class BarTimer : public Sprite {
public:
    using Sprite::Sprite;

    float percentage = 100;
    Vec2 shrink{1, 1}; ///< For each axis, 1 if it follows the percentage and 0 if it stays whole.

private:
    void paint(Painter& painter, const Transform& toTarget) const override;
};

} // namespace engine
