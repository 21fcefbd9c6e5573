/*
 * Builds a puppet's sprites in one pass over its table, hanging each on the holder or on a sprite
 * made earlier.
 */
#include "game/app/Puppet.h"

namespace game {

Puppet::Puppet(Node& holder, std::span<const PuppetPart> parts) {
    for (const PuppetPart& row : parts) {
        // A row that names itself or a later row makes `part` throw, since that sprite does not
        // exist yet.
        Node& parent = row.parent == PuppetPart::Holder ? holder : *part(row.parent);
        const Ref<Sprite>& sprite = sprites.emplace_back(parent.addSprite(row.picture, row.pose));
        sprite->flippedX = row.flippedX;
        sprite->flippedY = row.flippedY;
        for (const Action& loop : row.loops) sprite->run(loop);
    }
}

} // namespace game
