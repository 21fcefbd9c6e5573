/*
 * Pairs each known screen with the values of its mode global to list the visits, and opens a visit
 * by writing that global before the screen.
 */
#include "tools/playtest/Tour.h"

#include "tools/playtest/Names.h"

namespace playtest {

void Visit::open(Playtest& game) const {
    if (!global.empty()) *globalsByName().at(global) = value;
    game.open(screen);
}

std::vector<Visit> tour() {
    struct Modes {
        std::string global;
        std::vector<int> values{0};
    };
    // `PlayArea` gives three visits, with values 1, 3 and 5. A screen not listed here gets a
    // default entry from `modes[screen]`: no global and the single value 0, so one visit.
    std::map<std::string, Modes> modes{
        {"Music_Intrument", {"Music_Index", {1, 2, 3, 4, 5, 6, 8}}},
        {"Memory_Screen", {"Memory_Level", {1, 3}}},
        {"Number_11_To_100", {"Level_Index", {2}}},
        {"Number_Trace_21_100", {"Tool_Index", {21, 100}}},
        {"PlayArea", {"Level_Index", {1, 3, 5}}},
        {"Puzzle_4_6_Screen", {"Puzzle_Index", {4, 6}}},
    };
    std::vector<Visit> visits;
    for (const auto& [screen, operation] : screensByName())
        for (const int value : modes[screen].values) visits.push_back({screen, modes[screen].global, value});
    return visits;
}

} // namespace playtest
