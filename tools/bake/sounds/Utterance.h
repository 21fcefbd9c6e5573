#pragma once

#include "tools/bake/sounds/Audio.h"
#include "tools/bake/sounds/Transcriber.h"

#include <filesystem>
#include <memory>
#include <span>

struct _HTS_Engine; // NOLINT(bugprone-reserved-identifier): the library's own name

namespace bake::sounds {

/// A phrase on its way through the voice, open to changes of timing and pitch before it is heard.
class Utterance {
public:
    /// The voice counts time in frames, and passes through a few states in each phone.
    static constexpr double FrameLength = 0.005;

    /// Gives the pitch in hertz for a frame, knowing the one that the voice would choose.
    using Intonation = std::function<double(std::size_t frame, double natural)>;

    Utterance(const std::filesystem::path& voice, const std::vector<Phone>& phones);

    /// The frames that each state of a phone lasts. They may be changed, to no less than 1.
    std::span<std::size_t> durations(std::size_t phone);
    std::size_t framesIn(std::size_t firstPhone, std::size_t endPhone);
    void stretch(std::size_t phone, double factor);

    /// Keeps a phone from turning to a whisper, as a phrase's last vowel does.
    void keepVoiced(std::size_t phone);

    Samples render(const Intonation& intonation) &&;

private:
    std::unique_ptr<_HTS_Engine, void (*)(_HTS_Engine*)> engine;
};

} // namespace bake::sounds
