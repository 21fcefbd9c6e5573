#pragma once

#include "engine/scene/Sprite.h"
#include "game/music/InstrumentTable.h"

namespace game {

/// The one or two animals who dance while an instrument is played.
class InstrumentCharacters {
public:
    /// Adds the instrument's characters to the frame, where they greet the child with three rounds of their dance.
    void enter(Node& frame, Instrument instrument);

    /// Dances on from where `pause` stopped it.
    void dance();
    void pause();

private:
    struct Character {
        const CharacterRow& row;
        Ref<Sprite> sprite;
    };

    std::vector<Character> characters;
    bool looping = false;
};

} // namespace game
