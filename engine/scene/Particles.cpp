/*
 * Simulates and draws a particle system described by a file. The constructor loads the definition
 * and its pictures and schedules `advance`, which emits, moves and drops particles. Only age,
 * velocity and position change from update to update; `paint` works out size, angle and fading
 * from the age. `pictures` runs parallel to `definition.pictures` and particles hold an index into
 * it, so pictures can be released and restored while particles are alive.
 */
#include "engine/scene/Particles.h"

#include "engine/Stage.h"
#include "engine/render/Painter.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float PopUpSeconds = 0.1f;

float pick(Spread spread) { return randomBetween(spread.low, spread.high); }

/// The unit vector that many degrees clockwise from straight up.
Vec2 heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

} // namespace

Particles::Particles(const std::string& definitionFile) {
    stage().report(Happening::Particles, definitionFile);
    stage().assets.open(definitionFile, [&](const std::string& path) { definition = ParticleDefinition::read(path); });
    for (const std::string& picture : definition.pictures) pictures.push_back(stage().pictures.load(picture));

    // A schedule and not an action, so `stopActions` and `pauseActions` leave the particles
    // moving.
    schedule(Action([this](Run&) -> Motion {
        return
            [this](double seconds) { return advance(static_cast<float>(seconds)) ? std::nullopt : std::optional(0.0); };
    }));
}

void Particles::releaseOwnPixels() {
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = stage().pictures.unloaded(definition.pictures[i]);
}

void Particles::namePictures(std::vector<std::string>& names) const {
    names.insert(names.end(), definition.pictures.begin(), definition.pictures.end());
}

void Particles::restoreOwnPixels() {
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = stage().pictures.load(definition.pictures[i]);
}

/// False once the last particle is gone.
bool Particles::advance(float seconds) {
    elapsed += seconds;
    // A running total, so fractions carry over between frames: a burst of 10 and a rate of 5 make
    // 11 due after 0.3 seconds and 12 after 0.5. Past the duration it stands still.
    const auto due = static_cast<int>(definition.burst + definition.rate * std::min(elapsed, definition.duration));
    for (; emitted < due; ++emitted) emit();

    // Exponential, so that two half steps slow a particle as much as one whole step. A drag of 1
    // keeps about half the speed after 0.7 seconds.
    const float keptSpeed = std::exp(-definition.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + definition.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Keeps the order by picture, and leaves only particles with an age below their life, so
    // `paint` never divides by a life of zero.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    return elapsed < definition.duration || !particles.empty();
}

void Particles::emit() {
    const Vec2 place{randomBetween(-0.5f, 0.5f), randomBetween(-0.5f, 0.5f)};
    const Vec2 direction = heading(pick(definition.direction));
    const Particle particle{
        .position = definition.offset + definition.area * place,
        .velocity = direction * pick(definition.speed),
        .age = 0,
        .life = pick(definition.life),
        .width = pick(definition.size),
        .tilt = pick(definition.tilt),
        .spin = pick(definition.spin),
        .tumble = pick(definition.tumble),
        .sway = pick(definition.sway),
        .phase = randomBetween(0, FullTurn),
        .color = definition.colors[randomBelow(static_cast<int>(definition.colors.size()))],
        .picture = randomBelow(static_cast<int>(pictures.size())),
    };
    // Sorted by picture, so that `paint` draws those sharing one in a row; among equals the newest
    // comes last.
    particles.insert(std::ranges::upper_bound(particles, particle.picture, {}, &Particle::picture), particle);
}

void Particles::paint(Painter& painter, const Transform& toTarget) const {
    for (const Particle& particle : particles) {
        const Picture& picture = *pictures[particle.picture];
        // Released pictures have measures but no texture.
        if (!picture.texture) continue;

        const float spent = particle.age / particle.life;
        // For a width of 40, a life of 1 and an end scale of 0.5, age 0.05 gives 40 * 0.5 * 0.975
        // = 19.5.
        const float width =
            particle.width * std::min(particle.age / PopUpSeconds, 1.0f) * std::lerp(1.0f, definition.endScale, spent);
        Vec2 size = picture.size * (width / picture.size.x);
        // The cosine squeezes the height to nothing and then turns it negative, which flips the
        // picture over.
        if (particle.tumble != 0) size.y *= std::cos(particle.phase + FullTurn * particle.tumble * particle.age);

        const Vec2 up = heading(particle.tilt + particle.spin * particle.age);
        const Vec2 centre =
            particle.position + Vec2(particle.sway * std::sin(particle.phase + FullTurn * particle.age), 0);
        // The first column is `up` turned a quarter clockwise; with `up` at (0, 1) this only moves
        // the picture to `centre`.
        const Transform toSystem(up.y, -up.x, 0, up.x, up.y, 0, centre.x, centre.y, 1);

        // With a fade of 0.3, strength is full until 0.7 of the life is spent and half at 0.85.
        // The lower bound keeps a fade of 0 from dividing by zero.
        const float strength = std::min((1 - spent) / std::max(definition.fade, 0.001f), 1.0f);
        Rgba color = premultiplied(particle.color, static_cast<int>(strength * static_cast<float>(opacity)));
        // With premultiplied colours, alpha is the share of the background that is covered; at 0
        // the colour is simply added.
        if (definition.additive) color.a = 0;
        painter.drawPicture(picture, toTarget * toSystem, {-size / 2.0f, size}, color);
    }
}

} // namespace engine
