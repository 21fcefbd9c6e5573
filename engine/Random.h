#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Gives 32 random bits a call.
using RandomSource = std::function<std::uint32_t()>;

RandomSource systemRandom();
RandomSource seededRandom(std::uint32_t seed);

/// One of 0 to n - 1, from the stage's source.
int randomBelow(int n);

/// A real number from `low` to `high`, from the stage's source.
float randomBetween(float low, float high);

} // namespace engine
