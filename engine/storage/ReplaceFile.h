#pragma once

#include <functional>
#include <string>

namespace engine {

/// Has `write` make a file at the path that it is given, then moves that to `path` in one step, so that a reader finds
/// the old file or the new one and never half of either. Logs the reason and returns false when it fails.
bool replaceFile(const std::string& path, const std::function<void(const std::string& draft)>& write);

} // namespace engine
