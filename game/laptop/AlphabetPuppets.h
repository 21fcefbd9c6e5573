#pragma once

#include "game/app/Puppet.h"

namespace game {

/// An animal of the alphabet board. Its parts hang on a transparent sprite of the `whole` picture.
struct AlphabetPuppet {
    std::string whole;
    float restScale; ///< Times `MinScale`.
    std::vector<PuppetPart> parts;
};

AlphabetPuppet catPuppet();
AlphabetPuppet dogPuppet();
AlphabetPuppet elephantPuppet();
AlphabetPuppet lionPuppet();
AlphabetPuppet monkeyPuppet();

} // namespace game
