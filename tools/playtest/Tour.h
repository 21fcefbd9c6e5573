#pragma once

#include "tools/playtest/Playtest.h"

namespace playtest {

/// One way to open a screen.
struct Visit {
    std::string screen;
    std::string global; ///< Set first, for a screen that has modes; or empty.
    int value = 0;

    std::string name() const { return global.empty() ? screen : screen + '_' + std::to_string(value); }

    /// Opens it as the chooser would.
    void open(Playtest& game) const;
};

/// Every screen in each of its modes.
std::vector<Visit> tour();

} // namespace playtest
