/*
 * Converts between sound files and mono samples at SampleRate with libsndfile. Reading mixes the
 * channels down first and resamples last, so callers never see a file's own rate or layout.
 * Failures of the library become std::runtime_error.
 */
#include "tools/bake/sounds/AudioFile.h"

#include "tools/bake/sounds/Processing.h"

#include <fcntl.h>
#include <sndfile.hh>
#include <unistd.h>

#include <stdexcept>

namespace bake::sounds {

Samples readAudio(const std::filesystem::path& file, std::size_t offset) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // libsndfile takes a descriptor's current position as the start of the file, so a WAV embedded
    // in a larger file opens like one of its own.
    lseek(descriptor, static_cast<off_t>(offset), SEEK_SET);
    SndfileHandle in(descriptor, /*close_desc=*/true);
    if (in.error()) throw std::runtime_error("cannot read " + file.string() + ": " + in.strError());

    const int channels = in.channels();
    std::vector<float> frames(in.frames() * channels);
    // Sized by the frames really read, which may be fewer than the header promises.
    Samples mono(in.readf(frames.data(), in.frames()));
    // Frames are interleaved: in stereo, frames[6] and frames[7] each add half their value to
    // mono[3].
    for (std::size_t i = 0; i < mono.size() * channels; ++i) mono[i / channels] += frames[i] / channels;
    return resampled(mono, static_cast<double>(SampleRate) / in.samplerate());
}

bool isAudioFileName(const std::filesystem::path& name) {
    return name.extension() == ".mp3" || name.extension() == ".wav";
}

void writeAudio(const std::filesystem::path& file, const Samples& samples) {
    const int format =
        file.extension() == ".mp3" ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle out(file.c_str(), SFM_WRITE, format, 1, SampleRate);
    // With one channel, items and frames are the same number. A short write counts as a failure
    // too.
    if (out.error() || out.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(std::string("cannot be written: ") + out.strError());
}

} // namespace bake::sounds
