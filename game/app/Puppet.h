#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/app/Basics.h"

#include <span>

namespace game {

/// One row of a cut-out puppet's table. Rows are numbered from 1.
struct PuppetPart {
    static constexpr int Holder = 0;

    std::string picture;
    int parent = Holder; ///< The number of an earlier row.
    Pose pose;           ///< In the parent picture's own space.
    std::vector<Action> loops;
    bool flippedX = false;
    bool flippedY = false;
};

/// The sprites made from a table of parts.
class Puppet {
public:
    Puppet() = default;

    /// Hangs the parts on `holder` in the table's order, and starts their loops.
    Puppet(Node& holder, std::span<const PuppetPart> parts);

    const Ref<Sprite>& part(int number) const { return sprites.at(number - 1); }

private:
    std::vector<Ref<Sprite>> sprites;
};

} // namespace game
