/*
 * Makes random sources and brings the stage's 32-bit numbers into a range.
 */
#include "engine/Random.h"

#include "engine/Stage.h"

#include <cstdlib>
#include <random>

namespace engine {

RandomSource systemRandom() { return arc4random; }

RandomSource seededRandom(std::uint32_t seed) {
    // The generator lives in the closure, so equal seeds give equal sequences.
    return [generator = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(generator()); };
}

// `n` must be above 0, as the remainder by zero is undefined.
int randomBelow(int n) { return static_cast<int>(stage().random() % static_cast<std::uint32_t>(n)); }

float randomBetween(float low, float high) {
    // Scales 32 bits to 0 to 1. The largest values round up to 1 as floats, so `high` itself can
    // come out.
    return low + (high - low) * static_cast<float>(stage().random()) * 0x1p-32f;
}

} // namespace engine
