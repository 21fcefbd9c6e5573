#pragma once

#include "engine/input/Listener.h"

namespace engine {

/// The root of a scene. Its space is the window's, and it hears every touch that no widget keeps.
class Layer : public Listener {
public:
    /// The scene is on top again, after those above it were popped. Its pictures are back.
    virtual void onUncovered() {}

private:
    friend class SceneStack;
    bool isCovered = false;  ///< A scene above it is shown.
    bool holdsPixels = true; ///< Until the frame after it was covered, and again once it is uncovered.
};

} // namespace engine
