#pragma once

#include "engine/audio/Speaker.h"
#include "engine/storage/Assets.h"

namespace engine {

/// One music track, and any number of effects over it, by asset name.
class Audio {
public:
    Audio(Speaker& device, Assets& folder) : speaker(device), assets(folder) {}

    void playEffect(const std::string& name);
    void stopEffects();

    /// Loops the track from its beginning, in place of the one that is playing.
    void playMusic(const std::string& name);
    void stopMusic();

private:
    Speaker& speaker;
    Assets& assets;
};

} // namespace engine
