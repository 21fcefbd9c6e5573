#pragma once

#include "game/laptop/Rig.h"

namespace game {

/// Turns by `degrees` and back again, `times` over. `back` is the time of the way back, where that differs.
Action swing(int times, float degrees, float seconds, float back);
inline Action swing(int times, float degrees, float seconds) { return swing(times, degrees, seconds, seconds); }

/// Scales to `to` and back to 1, `times` over.
Action squeeze(int times, Scale to, float seconds);

/// Lifts a leg twice, by turning it and shortening it to `length`.
Action tread(float degrees, float length, float seconds);

/// Shows a part for that long.
Action flash(float seconds);

/// The eyelids' usual loop.
Action blinking();

/// The pause in which most animals keep still, and after which they speak.
Action stillness();

// The animals that the alphabet board has too. `say` is done where the animal keyboard speaks the name.
Loops dogLoops(const Action& say);
Loops elephantLoops(const Action& say);
Loops lionLoops(const Action& say);

/// The cat talks at different times on the two screens.
Loops catLoopsWith(const Action& mouthLoop);

/// Whether the monkey's limbs rest before they move or after.
enum class Pause { First, Last };
Loops monkeyLoopsWith(Pause pause, const std::vector<Action>& mouthLoops);

} // namespace game
