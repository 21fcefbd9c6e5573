/*
 * Puts an instrument's characters in the frame and runs their picture loops. enter plays the
 * greeting three times; the first dance replaces it with an endless loop, which pause stops and
 * later dances resume.
 */
#include "game/music/InstrumentCharacters.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

std::string framePicture(const CharacterRow& row, int number) {
    return std::string(row.frameStem) + numbered(number < 10 ? "0%d.png" : "%d.png", number);
}

Action danceRound(const CharacterRow& row, FrameOrder order) {
    std::vector<std::string> pictures;
    for (int number = 1; number <= row.frameCount; ++number) pictures.push_back(framePicture(row, number));
    if (order == FrameOrder::Backwards) std::ranges::reverse(pictures);
    // Pictures 1, 2, 3 become 2, 3, 1, so a round ends on the first one. frameCount must be at
    // least 1 here.
    if (order == FrameOrder::FirstLast) std::rotate(pictures.begin(), pictures.begin() + 1, pictures.end());
    return frames(0.1f, std::move(pictures));
}

} // namespace

void InstrumentCharacters::enter(Node& frame, Instrument instrument) {
    for (const CharacterRow& row : CharacterTable) {
        if (row.instrument != instrument) continue;
        characters.push_back({row, frame.addSprite(framePicture(row, 1), {.at = row.at, .scale = row.scale})});
        characters.back().sprite->run(repeat(3, danceRound(row, row.greeting)));
    }
}

void InstrumentCharacters::dance() {
    // exchange returns the old value, so the first call starts the loop and later calls just
    // resume it.
    const bool firstTime = !std::exchange(looping, true);
    for (const auto& [row, sprite] : characters) {
        if (firstTime) {
            sprite->stopActions(); // A greeting still under way would flicker through the loop.
            sprite->run(forever(danceRound(row, FrameOrder::FirstLast)));
        }
        sprite->resumeActions();
    }
}

void InstrumentCharacters::pause() {
    for (const Character& character : characters) character.sprite->pauseActions();
}

} // namespace game
