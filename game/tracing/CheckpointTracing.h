#pragma once

#include "game/app/SceneLayer.h"

#include <optional>
#include <span>

namespace game {

/// The finger's side of tracing: a probe that follows it, and the stamps that it leaves. All in one parent's space.
struct CheckpointTracing {
    bool TraceStarted = false; ///< Once a touch has begun at the figure's start, any touch traces.
    Ref<Sprite> TraceProbe;
    Ref<Sprite> PaintBox;
    Ref<Node> TrailStampList; ///< The stamps are its children.
    float stampScale = 1;

    /// Moves the probe to the point and stamps there. False, with no stamp, before the start or outside the paint box.
    bool follow(Vec2 point, std::optional<Color> color);
};

/// Invisible boxes along a figure, which a probe with the same parent passes by meeting them.
class TraceCheckpoints {
public:
    /// Adds a pending checkpoint at each point, in place of any that there were.
    void place(Node& parent, const std::string& picture, float scale, std::span<const Vec2> points);

    bool startContains(Vec2 point) const { return !sprites.empty() && sprites.front()->contains(point); }
    void passStart();
    bool startPassed() const;

    void passAllMet(const Node& probe);

    /// Passes only the first pending checkpoint that the probe meets in each block of that many.
    void passFirstMet(const Node& probe, std::size_t blockSize);

    /// False while there are none.
    bool allPassed() const;

    /// Makes the first few pending again.
    void rearm(std::size_t count);

private:
    std::vector<Ref<Sprite>> sprites;
};

} // namespace game
