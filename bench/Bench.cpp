#include "bench/Bench.h"

#include <unistd.h>

#include <fstream>

namespace playtest {

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace playtest
