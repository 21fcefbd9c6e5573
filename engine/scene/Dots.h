#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Any number of filled discs, drawn in one batch.
class Dots : public Node {
public:
    void addDot(Vec2 centre, float radius, Color color) { dots.push_back({centre, radius, color}); }
    void clear() { dots = std::vector<Dot>(); }

private:
    struct Dot {
        Vec2 centre;
        float radius;
        Color color;
    };

    void paint(Painter& painter, const Transform& toTarget) const override;

    std::vector<Dot> dots;
};

} // namespace engine
