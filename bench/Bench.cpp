/*
 * Does the work that several benchmarks share: it gets past the chooser's intro, builds a vehicle
 * by dragging its parts into place, and reads the process's memory. The first two act through the
 * playtest alone and leave the game in the state that the caller goes on to measure.
 */
#include "bench/Bench.h"

#include "engine/Stage.h"
#include "game/app/Progress.h"
#include "game/matching/VehicleTable.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

using namespace game;

namespace playtest {

void showChooser(Playtest& game) {
    game.open("ChooseBunch");
    for (int step = 0; step < 7 * 20; ++step) {
        game.wait(0.05);
        game.draw();
    }
}

void buildUntilItDrives(Playtest& game) {
    const Vehicle& vehicle = VehicleTable.at(PuzzleVehicle_Index - 1);
    const Vec2 window = engine::stage().windowSize();
    // Slots are in design units and boxes are not, so the smaller ratio, that of a picture fitted
    // whole into the window, converts them.
    const float units = std::min(window.x / DesignSize.x, window.y / DesignSize.y);
    game.wait(1.6);
    for (const VehiclePart& part : vehicle.parts) {
        // Read afresh for each part, because the drag before it has moved nodes.
        const std::vector<Seen> nodes = game.tree();
        const auto waiting =
            std::ranges::find_if(nodes, [&](const Seen& node) { return node.visible && node.picture == part.picture; });
        const auto silhouette = std::ranges::find(nodes, vehicle.silhouette, &Seen::picture);
        game.drag({waiting->centre(), silhouette->box.origin + part.slot * units});
        game.wait(0.2);
    }
    game.wait(1.9);
}

double residentMegabytes() {
    double pages = 0;
    // The second field is the resident page count; the first is read only to be overwritten.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace playtest
