#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleDefinition.h"

namespace engine {

struct Picture;

/// A particle system. It starts at once, its particles move and scale with it, and it stays until it is removed.
class Particles : public Node {
public:
    explicit Particles(const std::string& definitionFile);

    std::size_t count() const { return particles.size(); }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, width, tilt, spin, tumble, sway, phase;
        Color color;
        int picture;
    };

    bool advance(float seconds);
    void emit();
    void paint(Painter& painter, const Transform& toTarget) const override;
    void releaseOwnPixels() override;
    void namePictures(std::vector<std::string>& names) const override;
    void restoreOwnPixels() override;

    ParticleDefinition definition;
    std::vector<std::shared_ptr<const Picture>> pictures;
    std::vector<Particle> particles; ///< In the order of their pictures, so that each picture is one batch.
    float elapsed = 0;
    int emitted = 0;
};

} // namespace engine
