/*
 * Plays sounds by asset name: each request is reported to the stage first, then the asset folder
 * turns the name into a path for the speaker.
 */
#include "engine/audio/Audio.h"

#include "engine/Stage.h"

namespace engine {

void Audio::playEffect(const std::string& name) {
    stage().report(Happening::Sound, name);
    assets.open(name, [&](const std::string& path) { speaker.playEffect(path); });
}

void Audio::stopEffects() {
    stage().report(Happening::SoundsStop);
    speaker.stopEffects();
}

void Audio::playMusic(const std::string& name) {
    stage().report(Happening::Music, name);
    // Stopped before the new asset is opened, so a failure there leaves silence.
    speaker.stopMusic();
    assets.open(name, [&](const std::string& path) { speaker.playMusic(path); });
}

void Audio::stopMusic() {
    stage().report(Happening::MusicStop);
    speaker.stopMusic();
}

} // namespace engine
