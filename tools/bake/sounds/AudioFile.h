#pragma once

#include "tools/bake/sounds/Audio.h"

#include <filesystem>

namespace bake::sounds {

/// Any format, rate and number of channels. The sound begins `offset` bytes into the file.
Samples readAudio(const std::filesystem::path& file, std::size_t offset = 0);

/// Whether writeAudio knows the name's ending.
bool isAudioFileName(const std::filesystem::path& name);

/// MP3 or WAV, as the name says.
void writeAudio(const std::filesystem::path& file, const Samples& samples);

} // namespace bake::sounds
