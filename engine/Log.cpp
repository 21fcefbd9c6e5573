/*
 * Writes tagged lines to the standard error stream.
 */
#include "engine/Log.h"

#include <cstdlib>
#include <iostream>

namespace engine {

void logDebug(std::string_view tag, std::string_view text) {
    // Looked up on each call; any value switches debug lines on, even an empty one.
    if (std::getenv("PLAYROOM_DEBUG")) std::clog << "debug [" << tag << "] " << text << '\n';
}

void logWarning(std::string_view tag, std::string_view text) {
    std::clog << "warning [" << tag << "] " << text << '\n';
}

} // namespace engine
