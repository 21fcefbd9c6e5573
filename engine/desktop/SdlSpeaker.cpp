/*
 * Plays effects and music through SDL_mixer. Decoded effects are kept in a list with the latest in
 * front, so a repeated sound needs no decoding, and old ones are dropped after each play once the
 * list grows too large. If the device cannot be opened, the constructor throws and the caller gets
 * a silent speaker instead.
 */
#include "engine/desktop/SdlSpeaker.h"

#include "engine/Log.h"
#include "engine/desktop/Sdl.h"
#include "engine/storage/Assets.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <list>

namespace engine {
namespace {

constexpr int SampleRate = 44'100;
constexpr int BufferSamples = 512;
constexpr int Channels = 48;
constexpr std::size_t DecodedBytesKept = 6 << 20;

class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker() {
        if (!audio || Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) != 0)
            throw std::runtime_error(SDL_GetError());
        Mix_AllocateChannels(Channels);
    }

    ~SdlSpeaker() override {
        // Samples and music go before the mixer closes; the audio subsystem, declared first among
        // the members, stops last.
        effects.clear();
        music.reset();
        Mix_CloseAudio();
    }

    void playEffect(const std::string& path) override {
        Mix_Chunk* samples = decoded(path);
        // When all channels are busy, the effect that has played longest gives way.
        if (Mix_PlayChannel(-1, samples, 0) < 0) Mix_PlayChannel(Mix_GroupOldest(-1), samples, 0);
        // Runs after the sound has started, so that the new effect already counts as playing and
        // is kept.
        forgetOldEffects();
    }

    void stopEffects() override { Mix_HaltChannel(-1); }

    void playMusic(const std::string& path) override {
        music.reset(Mix_LoadMUS(path.c_str()));
        if (!music || Mix_PlayMusic(music.get(), -1) != 0) throw FileError(SDL_GetError());
    }

    // Freeing the music also halts it.
    void stopMusic() override { music.reset(); }

    void setPaused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    struct Effect {
        std::string path;
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
    };

    Mix_Chunk* decoded(const std::string& path) {
        if (const auto known = std::ranges::find(effects, path, &Effect::path); known != effects.end()) {
            // Moves the list node itself, so the sample pointers that the mixer holds stay valid.
            effects.splice(effects.begin(), effects, known);
        } else {
            Effect effect{path, {Mix_LoadWAV(path.c_str()), {}}};
            if (!effect.samples) throw FileError(SDL_GetError());
            effects.push_front(std::move(effect));
        }
        return effects.front().samples.get();
    }

    void forgetOldEffects() {
        std::size_t bytes = 0;
        effects.remove_if([&](const Effect& effect) {
            // Dropped effects still count. With 3, 2 and 2 MiB the sums are 3, 5 and 7, so the
            // third goes, and so does anything older, unless it is playing.
            bytes += effect.samples->alen;
            return bytes > DecodedBytesKept && !isPlaying(effect);
        });
    }

    static bool isPlaying(const Effect& effect) {
        for (int channel = 0; channel < Channels; ++channel)
            if (Mix_GetChunk(channel) == effect.samples.get() && Mix_Playing(channel)) return true;
        return false;
    }

    Subsystem audio{SDL_INIT_AUDIO};
    std::list<Effect> effects; ///< The one played last comes first.
    Owned<Mix_Music, Mix_FreeMusic> music;
};

} // namespace

std::unique_ptr<Speaker> openSpeaker() {
    try {
        return std::make_unique<SdlSpeaker>();
    } catch (const std::runtime_error& error) {
        logWarning("audio", std::string("playing without sound: ") + error.what());
        return std::make_unique<SilentSpeaker>();
    }
}

} // namespace engine
