/*
 * Plays one of three exclamations on a timer of the given screen, choosing it by a step kept in
 * the settings.
 */
#include "game/matching/IdleExclamation.h"

#include "engine/Stage.h"
#include "game/app/SceneLayer.h"
#include "game/app/StoredCycle.h"

#include <array>

namespace game {
namespace {

void Randomaly_Call_Exp() {
    static constexpr std::array Exclamations{"ahahaha.mp3", "ohhhhh.mp3", "ooh-ahh.mp3"};
    static constexpr const char* Key = "Randomaly_Call_Exp";

    const int step = stage().settings.getInt(Key);
    // Only a stored step from 0 to 2 gets a sound and moves on.
    if (step >= 0 && step < std::ssize(Exclamations))
        CallSound(Exclamations.at(advanceStoredCycle(Key, Exclamations.size())));
}

} // namespace

void scheduleIdleExclamations(Node& screen) { screen.every(10, Randomaly_Call_Exp); }

} // namespace game
