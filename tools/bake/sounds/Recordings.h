#pragma once

#include "tools/bake/sounds/Audio.h"
#include "tools/bake/sounds/Step.h"

namespace bake::sounds {

/// A sound file of its own.
Take recording(const std::filesystem::path& file);

/// The sound with this title in a catalogue: a table of (offset, size) pairs, then for each a credit and a WAV file.
Take catalogueRecording(const std::filesystem::path& catalogue, const std::string& title, const Place& wantedAt);

} // namespace bake::sounds
