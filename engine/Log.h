#pragma once

#include <string_view>

namespace engine {

/// Each writes one line to standard error. Debug lines appear only when PLAYROOM_DEBUG is set in the environment.
void logDebug(std::string_view tag, std::string_view text);
void logWarning(std::string_view tag, std::string_view text);

} // namespace engine
