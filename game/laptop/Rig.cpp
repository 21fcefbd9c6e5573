/*
 * Turns an animal's named joints into the numbered table that a puppet is built from, looking up
 * each parent and each loop's joint by name.
 */
#include "game/laptop/Rig.h"

#include <algorithm>
#include <stdexcept>

namespace game {

std::string Rig::whole() const { return numbered("animal_%d_full.png", number); }

std::string Rig::picture(int part) const { return numbered("animal_%d_part_%d.png", number, part); }

Action Rig::frames(float secondsEach, std::initializer_list<int> pictures) const {
    std::vector<std::string> names;
    for (const int part : pictures) names.push_back(picture(part));
    return engine::frames(secondsEach, std::move(names));
}

int Rig::row(std::string_view joint) const {
    if (joint == Joint::Holder) return PuppetPart::Holder;
    const auto found = std::ranges::find(joints, joint, &Joint::name);
    if (found == joints.end()) throw std::logic_error(whole() + " has no " + std::string(joint));
    // Joints count from 1 here, so the third joint gives 3. If two share a name, the first is
    // found.
    return static_cast<int>(found - joints.begin()) + 1;
}

std::vector<PuppetPart> Rig::parts(const Loops& loops) const {
    std::vector<PuppetPart> table;
    for (const Joint& joint : joints) table.push_back({picture(joint.picture), row(joint.parent), joint.pose});
    // The table keeps the order of the joints, so a joint's entry is at its row less 1. Loops of
    // one joint are added in the order given.
    for (const Loop& loop : loops) table.at(row(loop.joint) - 1).loops.push_back(loop.action);
    return table;
}

} // namespace game
