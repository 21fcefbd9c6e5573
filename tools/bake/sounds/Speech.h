#pragma once

#include "tools/bake/sounds/Step.h"
#include "tools/bake/sounds/Utterance.h"

namespace bake::sounds {

/// How something is said.
struct Delivery {
    double pace = 1;  ///< Below 1 is slower than the voice's own; vowels give the most.
    double pitch = 0; ///< Semitones above the voice's own.
    double lilt = 0;  ///< Semitones by which it swoops up and comes down again; the voice ignores "!".

    static Delivery read(Step& step);
};

Clip speak(const std::vector<Phone>& phones, const Delivery& delivery, const std::filesystem::path& voice);

} // namespace bake::sounds
