#pragma once

#include "engine/input/Listener.h"

namespace engine {

/// The root of a scene. Its space is the window's, and it hears every touch that no widget keeps.
class Layer : public Listener {
public:
    /// The scene is on top again, after those above it were popped.
    virtual void onUncovered() {}
};

} // namespace engine
