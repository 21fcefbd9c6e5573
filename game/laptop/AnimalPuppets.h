#pragma once

#include "game/laptop/Rig.h"

#include <array>

namespace game {

/// An animal of the animal keyboard.
struct AnimalPuppet {
    const Rig& rig;
    float holderY; ///< Where it stands, in the laptop's picture.
    float scale;
    const char* sound; ///< Its call.
    const char* voice; ///< Its spoken name.
    Loops (*loops)(const Action& say);
};

/// In the order of the keys.
extern const std::array<AnimalPuppet, 16> AnimalPuppets;

} // namespace game
