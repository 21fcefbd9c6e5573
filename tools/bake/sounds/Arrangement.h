#pragma once

#include "tools/bake/sounds/Treatment.h"

namespace bake::sounds {

struct Layer {
    Take take;
    Treatment treatment;
    bool follows = false; ///< Whether `at` counts from the end of the layer before, or from the start.
    double at = 0;        ///< Seconds.
    int times = 1;
};

/// Everything that is heard in one sound.
struct Arrangement {
    std::vector<Layer> layers;
    double loudness = -18; ///< LUFS.
    double loop = 0;       ///< Seconds; 0 for a sound that plays once.

    Clip mix() const;

    /// The mix as it goes into a file: looped or trimmed, and levelled.
    Samples master() const;
};

} // namespace bake::sounds
