#pragma once

#include "tools/bake/sounds/Step.h"

namespace bake::sounds {

/// A name and the steps that make it; never without a step.
struct Definition {
    Place place;
    std::string name;
    std::vector<Step> steps;

    /// A name without an ending makes no file: it is there for other sounds to use.
    bool isPart() const { return name.find('.') == std::string::npos; }
};

/// The definitions in a source file, with their {lists} and {ranges} spelt out.
std::vector<Definition> readScript(const std::filesystem::path& file);

} // namespace bake::sounds
