#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Each point of the grid swings `count` times in `seconds`, by `amplitude` of the sprite's units.
struct Waves {
    int columns = 1;
    int rows = 1;
    float seconds = 1;
    int count = 1;
    float amplitude = 0;
};

/// A sprite whose picture ripples without end.
class WaveGrid : public Sprite {
public:
    WaveGrid(const std::string& picture, const Waves& shape);

private:
    void paint(Painter& painter, const Transform& toTarget) const override;

    Waves waves;
    float phase = 0;
};

} // namespace engine
