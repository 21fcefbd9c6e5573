#pragma once

#include "engine/input/Listener.h"

namespace engine {

/// The root of a scene. Its space is the window's, and it hears every touch that no widget keeps.
class Layer : public Listener {
public:
    /// The scene is on top again, after those above it were popped. Its pictures are back.
    virtual void onUncovered() {}

    /// Whether a scene above it is shown. From the next frame on, it holds no pixels of its own until it is uncovered.
    bool covered() const { return isCovered; }

private:
    friend class SceneStack;
    bool isCovered = false;
    bool holdsPixels = true;
};

} // namespace engine
