#pragma once

#include "game/app/Puppet.h"

#include <initializer_list>
#include <string_view>

namespace game {

/// Where one of an animal's part pictures hangs.
struct Joint {
    static constexpr std::string_view Holder{};

    std::string_view name;
    int picture;
    std::string_view parent; ///< The name of an earlier joint.
    Pose pose;
};

/// What a joint does for as long as its puppet lives. A joint may have several.
struct Loop {
    std::string_view joint;
    Action action;
};

using Loops = std::vector<Loop>;

/// An animal's build, without its motions: two screens move the same animals differently.
struct Rig {
    int number; ///< In the names of its pictures.
    std::vector<Joint> joints;

    /// The assembled animal. It is never shown, but lends the puppet its size and its space.
    std::string whole() const;

    /// Shows these part pictures in turn.
    Action frames(float secondsEach, std::initializer_list<int> pictures) const;

    /// The joint's number in a `Puppet`. Throws if the rig has no such joint.
    int row(std::string_view joint) const;

    std::vector<PuppetPart> parts(const Loops& loops) const;

private:
    std::string picture(int part) const;
};

} // namespace game
