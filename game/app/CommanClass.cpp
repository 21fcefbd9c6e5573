/*
 * Alternates between a spoken praise and a jingle by flipping a stored flag at each call. The
 * stored praise cycle advances only on spoken turns, so a jingle does not use up a praise.
 */
#include "game/app/CommanClass.h"

#include "engine/Stage.h"
#include "game/app/SceneLayer.h"
#include "game/app/StoredCycle.h"

#include <array>

namespace game {

void CommanClass::OnRandomSound() {
    static constexpr std::array Praises{"Awesome.wav", "Perfect.wav", "Weldone.wav", "Wow.wav", "Youdidagreatjob.wav"};

    const bool jingleIsNext = stage().settings.getInt("randomSound") != 0;
    stage().settings.setInt("randomSound", jingleIsNext ? 0 : 1);
    CallSound(jingleIsNext ? "fix_success.mp3" : Praises.at(advanceStoredCycle("randomSound1", Praises.size())));
}

} // namespace game
