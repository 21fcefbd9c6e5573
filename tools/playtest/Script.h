#pragma once

#include "tools/playtest/Playtest.h"

#include <iosfwd>

namespace playtest {

/// Runs commands, one a line, and writes what happens as one JSON object a line.
/// Stops at a bad command with a `std::invalid_argument` that gives its line number.
void runScript(Playtest& game, std::istream& commands, std::ostream& output);

} // namespace playtest
