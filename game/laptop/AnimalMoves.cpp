/*
 * Builds the endless loops that move a puppet's parts, each tied to a part by the name its rig
 * gives it. Short moves made of timed turns and scalings are joined with pauses into cycles, and
 * the loops of one animal run side by side, often with cycles of different lengths. Turns and
 * shifts are relative, so a cycle has to undo its own, or the part would creep away.
 */
#include "game/laptop/AnimalMoves.h"

#include "game/laptop/AnimalRigs.h"

namespace game {

Action swing(int times, float degrees, float seconds, float back) {
    return repeat(times, rotateBy(seconds, degrees), rotateBy(back, -degrees));
}

// The way back goes to scale 1, not to the scale the part had before, so this doesn't suit a part
// whose pose has another scale, such as the pig's eyelids at 0.815.
Action squeeze(int times, Scale to, float seconds) { return repeat(times, scaleTo(seconds, to), scaleTo(seconds, 1)); }

Action tread(float degrees, float length, float seconds) {
    return together(swing(2, degrees, seconds), squeeze(2, {1, length}, seconds));
}

Action flash(float seconds) { return sequence(show(), wait(seconds), hide()); }

Action blinking() { return forever(flash(0.6f), wait(2)); }

Action stillness() { return wait(3.85f); }

Loops dogLoops(const Action& say) {
    // The turns cancel out: -80, then 20 and -20, then 20 and 60. The paw is back at rest after
    // 1.45 seconds.
    const Action givePaw =
        sequence(rotateBy(0.65f, -80), swing(1, 20, 0.15f), rotateBy(0.15f, 20), rotateBy(0.35f, 60));
    return {
        {"eyelids", blinking()},
        {"tail", forever(swing(3, -15, 0.35f), stillness())},
        {"head", forever(swing(3, -15, 0.5f, 0.35f), stillness())},
        {"leg", forever(givePaw, stillness())},
        {"head", forever(stillness(), say, Dog.frames(1.25f, {2, 1}))},
    };
}

Loops elephantLoops(const Action& say) {
    // Two flaps take 3.4 seconds. With their pauses the ears' cycles last 6.4 and 7.55 seconds, so
    // the ears soon flap apart.
    const Action flap = squeeze(2, {0.8f, 1}, 0.85f);
    const Action glanceUp = forever(repeat(2, moveBy(0.75f, {0, 5}), moveBy(0.75f, {0, -5})), stillness());
    return {
        {"ear", forever(flap, wait(3))},
        {"far ear", forever(flap, wait(4.15f))},
        {"trunk", forever(stillness(), rotateBy(0.75f, 20), say, rotateBy(0.75f, -20), swing(1, 20, 0.75f))},
        {"head", forever(swing(2, 10, 0.75f), stillness())},
        {"tail", forever(swing(1, 15, 2.25f))},
        {"foreleg", forever(wait(3), swing(2, -10, 0.65f))},
        {"eyelids", forever(wait(2.1f), flash(0.65f))},
        {"far pupil", glanceUp},
        {"pupil", glanceUp},
    };
}

Loops lionLoops(const Action& say) {
    return {
        {"eyelids", blinking()},
        {"open mouth", forever(stillness(), say, flash(2.1f))},
        {"tail", forever(swing(3, -10, 0.65f), stillness())},
        {"tuft", forever(swing(3, 15, 0.5f, 0.65f), stillness())},
        {"head", forever(swing(1, 15, 0.5f, 0.65f), stillness())},
        {"leg", forever(rotateBy(0.75f, 60), squeeze(2, {1, 0.9f}, 0.2f), rotateBy(0.75f, -60), stillness())},
    };
}

Loops catLoopsWith(const Action& mouthLoop) {
    return {
        {"eyelids", blinking()},
        {"head", forever(swing(2, -5, 0.35f), stillness())},
        {"tail", forever(swing(2, -15, 1.35f, 1.5f), stillness())},
        {"leg", forever(rotateBy(1, 150), swing(2, -20, 0.25f), rotateBy(1, -150), stillness())},
        {"mouth", mouthLoop},
    };
}

Loops monkeyLoopsWith(Pause pause, const std::vector<Action>& mouthLoops) {
    const auto withPause = [pause](float seconds, const Action& move) {
        return pause == Pause::First ? forever(wait(seconds), move) : forever(move, wait(seconds));
    };
    const Action shrug = withPause(2.3f, squeeze(2, {1, 0.6f}, 0.9f));
    // The legs split their swing differently, 0.5 and 0.65 seconds or the reverse, but two swings
    // take 2.3 seconds for both, which keeps their cycles in step.
    Loops loops{
        {"left leg", withPause(2.1f, swing(2, -5, 0.5f, 0.65f))},
        {"right leg", withPause(2.1f, swing(2, 5, 0.65f, 0.5f))},
        {"tail", withPause(2.25f, swing(3, 15, 0.35f))},
        {"head", withPause(2.1f, swing(3, 15, 0.35f))},
        {"eyelids", blinking()},
        {"left arm", shrug},
        {"right arm", shrug},
    };
    for (const Action& loop : mouthLoops) loops.push_back({"open mouth", loop});
    return loops;
}

} // namespace game
