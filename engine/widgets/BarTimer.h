#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a percentage of its picture's width and height, from the lower left corner.
class BarTimer : public Sprite {
public:
    using Sprite::Sprite;

    float percentage = 100;

private:
    void paint(Painter& painter, const Transform& toTarget) const override;
};

} // namespace engine
