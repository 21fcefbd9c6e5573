#pragma once

#include "game/laptop/AlphabetPuppets.h"

#include <optional>

namespace game {

/// What the alphabet board shows and says for one letter.
struct LetterEntry {
    struct Word {
        Vec2 at{675, 460};
        float size = 1.1f;
    };

    const char* text;
    const char* nameFormat;        ///< Of the sound that speaks the word: "wav" or "mp3".
    const char* picture = nullptr; ///< What shows first, unless it is a puppet.
    float frameSeconds = 0;
    std::vector<std::string> frames;
    AlphabetPuppet (*puppet)() = nullptr; ///< Brings its own picture and size.
    Vec2 at{422, 460};
    float size = 1;
    Word word;
    std::optional<float> breathesAfter = 0.1f; ///< Seconds from the end of its jump.
    float starsOffset = 150;                   ///< To the right of the picture, in window pixels.
};

/// For a key's index: 0 is a, 25 is z.
const LetterEntry& letterEntry(int key);

} // namespace game
