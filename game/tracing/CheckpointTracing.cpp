/*
 * Follows a finger with a probe that leaves stamps, and ticks off the invisible checkpoints that a
 * probe meets. A checkpoint's tag holds its state, Pending or Passed, which place and rearm reset
 * and allPassed reads to tell whether the figure is done.
 */
#include "game/tracing/CheckpointTracing.h"

#include <algorithm>

namespace game {
namespace {

/// A checkpoint's tag.
enum CheckpointState { Pending = 1, Passed = 2 };

} // namespace

bool CheckpointTracing::follow(Vec2 point, std::optional<Color> color) {
    if (!TraceStarted) return false;
    TraceProbe->position = point;
    // The probe has already moved by now, so it stands at the point even when no stamp is left.
    if (!meets(*TraceProbe, *PaintBox)) return false;

    TrailStampList->addSprite("Nail_brush_partDummy_22.png",
                              {.at = point, .scale = stampScale, .tint = color.value_or(White)});
    return true;
}

void TraceCheckpoints::place(Node& parent, const std::string& picture, float scale, std::span<const Vec2> points) {
    for (const Ref<Sprite>& checkpoint : sprites) checkpoint->remove();
    sprites.clear();
    for (const Vec2 point : points)
        sprites.push_back(parent.addSprite(picture, {.at = point, .scale = scale, .opacity = 0}));
    rearm(sprites.size());
}

// Needs at least one checkpoint, as does startPassed.
void TraceCheckpoints::passStart() { sprites.front()->tag = Passed; }

bool TraceCheckpoints::startPassed() const { return sprites.front()->tag == Passed; }

void TraceCheckpoints::passAllMet(const Node& probe) { passFirstMet(probe, 1); }

void TraceCheckpoints::passFirstMet(const Node& probe, std::size_t blockSize) {
    const auto passes = [&](const Ref<Sprite>& checkpoint) {
        return checkpoint->tag == Pending && meets(*checkpoint, probe);
    };
    // Seven checkpoints in blocks of 3 give 0 to 2, 3 to 5 and 6 alone, and each block passes one
    // at most. The block size must be above 0, or the loop would not advance.
    for (std::size_t first = 0; first < sprites.size(); first += blockSize) {
        const auto block = std::span(sprites).subspan(first, std::min(blockSize, sprites.size() - first));
        if (const auto met = std::ranges::find_if(block, passes); met != block.end()) (*met)->tag = Passed;
    }
}

bool TraceCheckpoints::allPassed() const {
    return !sprites.empty() &&
           std::ranges::all_of(sprites, [](const auto& checkpoint) { return checkpoint->tag == Passed; });
}

void TraceCheckpoints::rearm(std::size_t count) {
    for (std::size_t i = 0; i < std::min(count, sprites.size()); ++i) sprites[i]->tag = Pending;
}

} // namespace game
