#pragma once

#include "engine/audio/Speaker.h"
#include "engine/storage/Assets.h"

namespace engine {

enum class Playback { Looped, Once };

/// One music track, and any number of effects over it, by asset name.
class Audio {
public:
    Audio(Speaker& device, Assets& folder) : speaker(device), assets(folder) {}

    void playEffect(const std::string& name);
    void stopEffects();

    /// Starts the track from its beginning, in place of the one that is playing.
    void playMusic(const std::string& name, Playback playback = Playback::Looped);
    void stopMusic();

private:
    Speaker& speaker;
    Assets& assets;
};

} // namespace engine
