#pragma once

#include <string>

namespace game {

/// Returns the step, 0 to `length` - 1, that an int setting holds, and stores the step after it.
/// A stored value outside that range counts as 0.
int advanceStoredCycle(const std::string& key, int length);

} // namespace game
