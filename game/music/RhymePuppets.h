#pragma once

#include "game/app/Puppet.h"

namespace game {

// Each of these hangs on the `RhymeStage` by its first row.
std::vector<PuppetPart> farmerParts();
std::vector<PuppetPart> sheepParts();
std::vector<PuppetPart> pigParts();
std::vector<PuppetPart> cowParts();
std::vector<PuppetPart> johnyParts();

/// The rows of `johnyParts` that others hang on, or that his poses change.
namespace JohnyRow {
inline constexpr int BodyHolder = 1;
inline constexpr int LowerHolder = 2;
inline constexpr int Head = 3;
inline constexpr int Lips = 5;
inline constexpr int Body = 8;
inline constexpr int FirstHand = 11; ///< There are two for each pose, in the poses' order.
inline constexpr int LastHand = 18;
} // namespace JohnyRow

Action johnySways();
Action johnySings();

} // namespace game
