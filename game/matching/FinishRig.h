#pragma once

#include "game/app/Puppet.h"

#include <optional>

namespace game {

/// How long the lift takes to set a finished vehicle down. The drive starts then.
inline constexpr float LoweringSeconds = 0.6f;

/// The shudder of a running engine.
struct Bounce {
    float squash;
    float step; ///< Seconds down, and as many up.

    Action about(float restScale) const;
};

inline constexpr Bounce DriveBounce{0.985f, 0.15f};

Action wheelTurns(int turns, float secondsEach, float delay = LoweringSeconds);

/// A finished vehicle made of pieces that can move. It takes the place of the assembled one for the drive.
struct FinishRig {
    std::string container; ///< Never seen: its size gives the pieces their space.
    Vec2 at;
    int z;
    std::optional<Bounce> bounce;
    std::vector<PuppetPart> pieces;
};

/// Nothing for a vehicle that drives off as it was assembled.
std::optional<FinishRig> finishRigOf(int vehicle);

/// Sets the tracks and the drill of an assembled vehicle going, if it has any.
void decorate(int vehicle, Sprite& silhouette, std::span<const Ref<Sprite>> slots);

} // namespace game
