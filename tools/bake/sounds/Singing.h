#pragma once

#include "tools/bake/sounds/Score.h"
#include "tools/bake/sounds/Utterance.h"

namespace bake::sounds {

/// Whether one voice can sing it in one breath: each note begins as the one before ends.
bool isSingable(const Score& melody);

/// One line of a song, a syllable to a note. Vowels fall on the beat, so the clip leads in with its first consonants.
/// Throws std::runtime_error when syllables and notes differ in number.
Clip sing(std::vector<Phone> phones, const Score& melody, const std::filesystem::path& voice);

} // namespace bake::sounds
