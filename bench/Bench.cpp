#include "bench/Bench.h"

#include <unistd.h>

#include <fstream>

namespace playtest {

void showChooser(Playtest& game) {
    game.open("ChooseBunch");
    for (int step = 0; step < 7 * 20; ++step) {
        game.wait(0.05);
        game.draw();
    }
}

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace playtest
