#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows its children only where the stencil's picture has an alpha above the threshold (0 to 1).
/// The stencil counts as placed in this node's space; whether and where it is shown itself makes no difference.
class Clip : public Node {
public:
    Clip(Ref<const Sprite> stencil, float alphaThreshold) : shape(std::move(stencil)), threshold(alphaThreshold) {}

private:
    void paintTree(Painter& painter, const Transform& toTarget) const override;

    Ref<const Sprite> shape;
    float threshold;
};

} // namespace engine
