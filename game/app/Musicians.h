#pragma once

#include "game/app/Puppet.h"

namespace game {

// The title screen's two puppets. Each hangs on an unseen copy of its body picture.
std::vector<PuppetPart> boyParts();
std::vector<PuppetPart> girlParts();

// The rows that others hang on.
inline constexpr int BoyFace = 2;
inline constexpr int GirlFace = 2;

} // namespace game
