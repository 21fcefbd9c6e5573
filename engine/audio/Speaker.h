#pragma once

#include <string>

namespace engine {

/// The sound device. Playing throws a `FileError` for a file that is missing or broken.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void playEffect(const std::string& path) = 0;
    virtual void stopEffects() = 0;
    virtual void playMusic(const std::string& path) = 0; ///< Looped.
    virtual void stopMusic() = 0;
    virtual void setPaused(bool paused) = 0;
};

/// Stands in where there is no device. It still notices a missing file.
class SilentSpeaker final : public Speaker {
public:
    void playEffect(const std::string& path) override;
    void stopEffects() override {}
    void playMusic(const std::string& path) override { playEffect(path); }
    void stopMusic() override {}
    void setPaused(bool) override {}
};

} // namespace engine
