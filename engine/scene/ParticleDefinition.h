#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

/// Each particle draws its own value from this range.
struct Spread {
    float low = 0;
    float high = 0;
};

/// What a particle file says. It is an XML property list: one <dict> whose keys are the fields below, all optional but
/// `pictures`. A number is a <real> or an <integer>, a Vec2 an <array> of two numbers, a Spread either of those, a
/// colour a <string> "#rrggbb". Lengths are in the system's own units, times in seconds, angles in degrees clockwise.
struct ParticleDefinition {
    std::vector<std::string> pictures; ///< Each particle shows one of these...
    std::vector<Color> colors{White};  ///< ...tinted with one of these.
    bool additive = false;             ///< Adds light instead of covering.

    float burst = 0;    ///< Particles at the very start.
    float rate = 0;     ///< Further particles a second...
    float duration = 0; ///< ...for this long.
    Vec2 offset{};      ///< The centre of the box in which they appear...
    Vec2 area{};        ///< ...and its size.

    Spread life{1, 1};
    Spread direction{0, 360}; ///< 0 is up.
    Spread speed;
    Vec2 gravity{};
    float drag = 0;      ///< How fast speed is lost: it halves in 0.7 / drag seconds.
    Spread sway;         ///< How far it swings from side to side, about once a second.
    Spread size{32, 32}; ///< Its width, once it has popped up in its first tenth of a second.
    float endScale = 1;  ///< Its width at the end of its life, as a factor.
    Spread tilt;         ///< Its angle at the start.
    Spread spin;         ///< Degrees a second.
    Spread tumble;       ///< Turns a second about its own horizontal axis, as confetti does.
    float fade = 0.3f;   ///< The last part of its life, over which it fades away.

    /// Throws a `FileError` for a file that is missing or malformed, or has a key that is not listed here.
    static ParticleDefinition read(const std::string& path);
};

} // namespace engine
