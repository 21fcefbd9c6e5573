#pragma once

#include "tools/playtest/Tour.h"

#include <random>

namespace playtest {

/// Plays like a toddler: with up to five fingers, some of which never lift, and with no regard for the rules.
class Monkey {
public:
    Monkey(Playtest& played, std::uint32_t seed) : game(played), dice(seed) {}

    /// Opens the screen and sends it about that many events, opening it again whenever it has been left.
    void play(const Visit& visit, long eventCount);

    /// Tries to reach the chooser by the back key and a popup's home button. False if they do not lead there.
    [[nodiscard]] bool findChooser();

private:
    void act();
    void drag(int finger, int moves);
    Vec2 somewhere();
    int below(int n) { return static_cast<int>(dice() % static_cast<std::uint32_t>(n)); }
    float fraction() { return static_cast<float>(below(1001)) / 1000; }

    Playtest& game;
    std::mt19937 dice;
    long sent = 0;
};

} // namespace playtest
